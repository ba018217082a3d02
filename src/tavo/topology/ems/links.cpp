#include "tavo/topology/ems/links.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateLinkReq, kCommonModule, -1469,
                     FIELD(iUserID),
                     FIELD(oLink));

TAVO_DEFINE_SEQUENCE(AsnTopoIfCreateInterLinkReq, kCommonModule, -1451,
                     FIELD(lLinkPort),
                     FIELD(rLinkPort));

TAVO_DEFINE_LIST(AsnEmsIfDelLinkReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfDelLinkReq, kCommonModule, -1226,
                     FIELD(oLinkSet),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iMode).tag(1).optional(),
                     FIELD(oLinkInfoLst).optional());

TAVO_DEFINE_SEQUENCE(AsnTavoIfDelLinkInViewReq, kCommonModule, -1598,
                     FIELD(lstLinkInView),
                     FIELD(iMode).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfGetPhyLinkByObjIDReq, kCommonModule, -2129,
                     FIELD(iUserID),
                     FIELD(oLeftID),
                     FIELD(oRightID),
                     FIELD(iViewID).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfLinkReq, kCommonModule, -1576,
                     FIELD(iReserved));

TAVO_DEFINE_SEQUENCE(AsnLinkReturnCode, kCommonModule, -193,
                     FIELD(strLinkID),
                     FIELD(iViewID),
                     FIELD(iReturnCode));

TAVO_DEFINE_LIST(AsnLinkRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnLinkResp, kCommonModule, -1601,
                     FIELD(iReturnCode),
                     FIELD(lstResult));

}  // namespace tavo
