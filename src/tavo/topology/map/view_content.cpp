#include "tavo/topology/map/view_content.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnConfigDataForViewReqSeqOf);
TAVO_DEFINE_LIST(AsnConfigDataForViewReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnConfigDataForViewReq, kCommonModule, -2242,
                     FIELD(iUserID),
                     FIELD(iDstViewID),
                     FIELD(lstLinkID),
                     FIELD(lstAsnTreeNode).tag(0).optional());

}  // namespace tavo
