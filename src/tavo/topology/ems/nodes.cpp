#include "tavo/topology/ems/nodes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfDelNodeReq, kCommonModule, -1466,
                     FIELD(oResIDList),
                     FIELD(iViewID).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfDelNodeInViewReq, kCommonModule, -1591,
                     FIELD(lstNodeInView));

TAVO_DEFINE_LIST(AsnEmsIfGetNodeByDevIDReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetNodeByDevIDReq, kCommonModule, -2076,
                     FIELD(aDevIDSet),
                     FIELD(iViewID).tag(0).optional());

TAVO_DEFINE_LIST(AsnEmsIfGetNodeByDevIDAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetNodeByDevIDAck, kCommonModule, -2079,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oNodeTabSet));

TAVO_DEFINE_SEQUENCE(AsnNodeReturnCode, kCommonModule, -188,
                     FIELD(strNodeID),
                     FIELD(iViewID),
                     FIELD(iReturnCode));

TAVO_DEFINE_LIST(AsnNodeRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNodeResp, kCommonModule, -1594,
                     FIELD(iReturnCode),
                     FIELD(lstResult));

}  // namespace tavo
