#include "tavo/fault/report/updates.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnUpdateAlmAddiInfoStruSeqOf);
TAVO_DEFINE_LIST(AsnUpdateAlmAddiInfoStruSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnUpdateAlmAddiInfoStru, kCommonModule, -1249,
                     FIELD(ulSerialNo).tag(0).optional(),
                     FIELD(lstTopoOID).tag(1).optional(),
                     FIELD(addiInfoList));

TAVO_DEFINE_LIST(AsnUpdateAlmAddiInfoList);

TAVO_DEFINE_SEQUENCE(AsnAlmLocInfo, kCommonModule, -1184,
                     FIELD(locateType),
                     FIELD(ulDevSerialNo).tag(0).optional(),
                     FIELD(lstSerialNo).tag(1).optional(),
                     FIELD(res),
                     FIELD(strParas).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnColumnInfo, kCommonModule, -807,
                     FIELD(columnID),
                     FIELD(type),
                     FIELD(value));

TAVO_DEFINE_LIST(AsnUpdateAlmFieldInfoStrucSeqOf);
TAVO_DEFINE_SEQUENCE(AsnUpdateAlmFieldInfoStruc, kCommonModule, -1269,
                     FIELD(almLocInfo),
                     FIELD(columnInfoList));

TAVO_DEFINE_LIST(AsnUpdateAlmInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnUpdateAlmInfo, kCommonModule, -2367,
                     FIELD(updateInfoList));

TAVO_DEFINE_SEQUENCE(AsnUpdateAlmRelationStruc, kCommonModule, -624,
                     FIELD(ulSerialNo),
                     FIELD(ulRootSerial));

TAVO_DEFINE_LIST(AsnUpdateAlmRelationList);

}  // namespace tavo
