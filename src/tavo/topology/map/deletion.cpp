#include "tavo/topology/map/deletion.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfDelSubmapReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfDelSubmapReq, kCommonModule, -2025,
                     FIELD(iUserID),
                     FIELD(iMapFlag),
                     FIELD(iDelFlag),
                     FIELD(oSubmapSet));

TAVO_DEFINE_LIST(AsnMapIfDelNodeSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfDelNode, kCommonModule, -1462,
                     FIELD(iUserID),
                     FIELD(oNodeSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfDelLinkReq, kCommonModule, -1363,
                     FIELD(iUserID),
                     FIELD(oLinkSet),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iMode).tag(1).optional());

}  // namespace tavo
