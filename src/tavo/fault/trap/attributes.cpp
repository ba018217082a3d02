#include "tavo/fault/trap/attributes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnLCTSyncPropertyStruct, kCommonModule, -1843,
                     FIELD(ucLCTSynSwitch),
                     FIELD(ucLCTSynFlag));

TAVO_DEFINE_SEQUENCE(AsnSvrManageAttribute, kCommonModule, -1748,
                     FIELD(lDevID),
                     FIELD(lOperationType),
                     FIELD(lAttributeType),
                     FIELD(strInAttribute),
                     FIELD(strOutAttribute));

TAVO_DEFINE_SEQUENCE(AsnFaultRespMsg, kCommonModule, -1734,
                     FIELD(iReturnCode),
                     FIELD(strErrInfo).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnFaultQueryConfigureAttributeStruct, kCommonModule, -2428,
                     FIELD(lUserID).tag(0).optional(),
                     FIELD(errorCode).tag(1).optional(),
                     FIELD(strItemName).tag(2).optional(),
                     FIELD(strItemValue).tag(3).optional());

}  // namespace tavo
