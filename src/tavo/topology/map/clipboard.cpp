#include "tavo/topology/map/clipboard.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfCopyObjectReqSeqOf);
TAVO_DEFINE_LIST(AsnMapIfCopyObjectReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfCopyObjectReq, kCommonModule, -2005,
                     FIELD(iUserID),
                     FIELD(strParentSubmapID),
                     FIELD(oSubmapIDSet),
                     FIELD(oNodeIDSet));

TAVO_DEFINE_LIST(AsnMapIfCutObjectReqSeqOf);
TAVO_DEFINE_LIST(AsnMapIfCutObjectReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfCutObjectReq, kCommonModule, -1579,
                     FIELD(iUserID),
                     FIELD(strParentSubmapID),
                     FIELD(strSubmapIDSet),
                     FIELD(oNodeIDTabSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfCopyObjectReqEx, kCommonModule, -2011,
                     FIELD(iUserID),
                     FIELD(iSrcViewID),
                     FIELD(strDstSubmapID),
                     FIELD(lstSubmapID),
                     FIELD(lstNodeID),
                     FIELD(lstLinkID));

}  // namespace tavo
