#include "tavo/resource/attributes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnResIfLoadResMainTypesReq, kCommonModule, -1626,
                     FIELD(iUserID));

TAVO_DEFINE_LIST(AsnResIfLoadResMainTypesAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfLoadResMainTypesAck, kCommonModule, -1629,
                     FIELD(iReturnCode),
                     FIELD(aResMainTypeTab));

TAVO_DEFINE_SEQUENCE(AsnResIfLoadResSubTypesReq, kCommonModule, -1633,
                     FIELD(iUserID));

TAVO_DEFINE_LIST(AsnResIfLoadResSubTypesAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfLoadResSubTypesAck, kCommonModule, -1636,
                     FIELD(iReturnCode),
                     FIELD(aResSubTypeTab));

TAVO_DEFINE_LIST(AsnResIfLoadResAttrAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfLoadResAttrAck, kCommonModule, -1956,
                     FIELD(iReturnCode),
                     FIELD(aResourceTab));

TAVO_DEFINE_LIST(AsnResIfModifyResAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfModifyResAttrReq, kCommonModule, -1905,
                     FIELD(iUserID),
                     FIELD(aResourceTab));

TAVO_DEFINE_LIST(AsnResIfNotifyModResAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfNotifyModResAttrReq, kCommonModule, -1899,
                     FIELD(aResourceTab));

TAVO_DEFINE_LIST(AsnResIfQueryResByAttrReqSeqOf);
TAVO_DEFINE_LIST(AsnResIfQueryResByAttrReqSeqOf1);
TAVO_DEFINE_LIST(AsnResIfQueryResByAttrReqSeqOf2);
TAVO_DEFINE_SEQUENCE(AsnResIfQueryResByAttrReq, kCommonModule, -1952,
                     FIELD(iUserID),
                     FIELD(iResMainTypeID),
                     FIELD(aResAttrIDRet).tag(0).optional(),
                     FIELD(aResSubTypeID).tag(1).optional(),
                     FIELD(aResAttrTab).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnResIfQueryAllResAttrByResIDReq, kCommonModule, -1960,
                     FIELD(iUserID),
                     FIELD(aResDN),
                     FIELD(iFlag).tag(0).optional());

}  // namespace tavo
