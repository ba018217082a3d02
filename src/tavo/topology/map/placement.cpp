#include "tavo/topology/map/placement.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfUpdateSubmapPosReqSeqOf);
TAVO_DEFINE_LIST(AsnMapIfUpdateSubmapPosReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateSubmapPosReq, kCommonModule, -2217,
                     FIELD(iUserID),
                     FIELD(aSubmapSet),
                     FIELD(aNodeSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfUpdateNodeRoleReq, kCommonModule, -1400,
                     FIELD(iUserID),
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID),
                     FIELD(iViewID),
                     FIELD(oRoleLst).optional());

TAVO_DEFINE_SEQUENCE(AsnMapIfSetContainerReq, kCommonModule, -1989,
                     FIELD(iUserID),
                     FIELD(iContainerTypeID),
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID));

}  // namespace tavo
