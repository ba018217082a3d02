#include "tavo/topology/map/updates.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfUpdateSubmapReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateSubmapReq, kCommonModule, -1488,
                     FIELD(iUserID),
                     FIELD(oSubmapSet));

TAVO_DEFINE_LIST(AsnMapIfUpdateNodeReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateNodeReq, kCommonModule, -2134,
                     FIELD(iUserID),
                     FIELD(oNodeSet));

TAVO_DEFINE_LIST(AsnMapIfUpdateLinkReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateLinkReq, kCommonModule, -1492,
                     FIELD(iUserID),
                     FIELD(oLinkSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateLinkPropertyReq, kCommonModule, -1496,
                     FIELD(iUserID),
                     FIELD(lstLink));

}  // namespace tavo
