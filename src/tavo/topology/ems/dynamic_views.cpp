#include "tavo/topology/ems/dynamic_views.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateDynamicViewReq, kCommonModule, -2031,
                     FIELD(iUserID),
                     FIELD(iParentViewID),
                     FIELD(szViewLabel),
                     FIELD(iViewType),
                     FIELD(iCreateType),
                     FIELD(iProcID),
                     FIELD(szTopoTreeSubMapID),
                     FIELD(iDisplayMode),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iBaseViewID).tag(1).optional(),
                     FIELD(oRootSubmap).tag(2).optional(),
                     FIELD(iFilterTree).tag(3).optional(),
                     FIELD(iIsFix).tag(4).optional(),
                     FIELD(iDmProc).tag(5).optional(),
                     FIELD(szComment).tag(6).optional(),
                     FIELD(szSubmapBackgroud).tag(7).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateDynamicViewAck, kCommonModule, -2041,
                     FIELD(iReturnCode),
                     FIELD(iViewID),
                     FIELD(szRootSubMapID));

TAVO_DEFINE_SEQUENCE(AsnEmsIfRemoveDynamicViewReq, kCommonModule, -2046,
                     FIELD(iUserID),
                     FIELD(iViewID));

TAVO_DEFINE_NUMBER(AsnEmsIfSetDynamicViewAttrReqInt);
TAVO_DEFINE_SEQUENCE(AsnEmsIfSetDynamicViewAttrReq, kCommonModule, -2050,
                     FIELD(iUserID),
                     FIELD(iViewID),
                     FIELD(szViewLabel).tag(0).optional(),
                     FIELD(szComment).tag(1).optional(),
                     FIELD(iParentViewID).tag(2).optional(),
                     FIELD(iViewType).tag(3).optional(),
                     FIELD(strSubMapID).tag(4).optional(),
                     FIELD(strTopoTreeSubMapID).tag(5).optional(),
                     FIELD(iDisplayMode).tag(6).optional(),
                     FIELD(iBaseViewID).tag(7).optional(),
                     FIELD(iFilterTree).tag(8).optional(),
                     FIELD(iOwnerID).tag(9).optional(),
                     FIELD(iIsFix).tag(10).optional(),
                     FIELD(iDmProc).tag(11).optional(),
                     FIELD(strSubmapBackgroud).tag(12).optional());

TAVO_DEFINE_LIST(AsnEmsIfGetViewAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetViewAttrReq, kCommonModule, -2054,
                     FIELD(iUserID),
                     FIELD(aViewIDList));

TAVO_DEFINE_LIST(AsnEmsIfGetViewAttrAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetViewAttrAck, kCommonModule, -2058,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(aViewAttrList));

}  // namespace tavo
