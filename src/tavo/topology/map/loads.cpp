#include "tavo/topology/map/loads.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadSubmapsReq, kCommonModule, -1648,
                     FIELD(iUserID),
                     FIELD(iRecNum),
                     FIELD(strObjID));

TAVO_DEFINE_LIST(AsnMapIfLoadSubmapsAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfLoadSubmapsAck, kCommonModule, -1653,
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oSubmapSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadNodesReq, kCommonModule, -1658,
                     FIELD(iUserID),
                     FIELD(iRecNum),
                     FIELD(strObjID),
                     FIELD(lstCol2Val).optional());

TAVO_DEFINE_LIST(AsnMapIfLoadNodesAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfLoadNodesAck, kCommonModule, -1663,
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oNodeSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadLinksReq, kCommonModule, -2094,
                     FIELD(iUserID),
                     FIELD(iRecNum),
                     FIELD(strObjID),
                     FIELD(lstCol2Val).optional());

TAVO_DEFINE_LIST(AsnMapIfLoadLinksAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfLoadLinksAck, kCommonModule, -1260,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oLinkSet));

TAVO_DEFINE_LIST(AsnMapIfLoadLinksByDevIDAck);

}  // namespace tavo
