#include "tavo/device/lifecycle/shelf_queries.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnShelfReq, kCommonModule, -2200,
                     FIELD(iUserID));

TAVO_DEFINE_LIST(AsnObtainShelfDevReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnObtainShelfDevReq, kCommonModule, -2203,
                     FIELD(iUserID),
                     FIELD(oShelfDevIDLst).tag(0).optional());

TAVO_DEFINE_LIST(AsnShelfDevSeqOf);
TAVO_DEFINE_SEQUENCE(AsnShelfDev, kCommonModule, -1168,
                     FIELD(iSheftID),
                     FIELD(oFrameNodeLst).tag(0).optional(),
                     FIELD(resResTab));

TAVO_DEFINE_LIST(AsnObtainShelfDevRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnObtainShelfDevRsp, kCommonModule, -2206,
                     FIELD(iResult),
                     FIELD(oShelfDevLst).tag(0).optional());

TAVO_DEFINE_LIST(AsnShelfStaticInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnShelfStaticInfo, kCommonModule, -727,
                     FIELD(iShelfType),
                     FIELD(aResAttrTab).tag(0).optional());

TAVO_DEFINE_LIST(AsnShelfStaticInfoRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnShelfStaticInfoRsp, kCommonModule, -2193,
                     FIELD(result),
                     FIELD(shelfInfoLst).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnShelfFrameNodesRsp, kCommonModule, -2196,
                     FIELD(result),
                     FIELD(nodeResDNLst));

}  // namespace tavo
