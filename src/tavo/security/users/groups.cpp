#include "tavo/security/users/groups.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(GroupCommonAttr, kCommonModule, -343,
                     FIELD(groupName),
                     FIELD(description),
                     FIELD(maxAllowSession),
                     FIELD(groupLevel).tag(0).optional());

TAVO_DEFINE_SEQUENCE(GroupAttr, kCommonModule, -792,
                     FIELD(groupID),
                     FIELD(groupCommonAttr));

TAVO_DEFINE_LIST(CreateGroupReqSeqOf);
TAVO_DEFINE_LIST(CreateGroupReqSeqOf1);
TAVO_DEFINE_SEQUENCE(CreateGroupReq, kCommonModule, -2288,
                     FIELD(sessionUserID),
                     FIELD(groupCommonAttr),
                     FIELD(managerIDList).tag(0).optional(),
                     FIELD(userIDList).tag(1).optional());

TAVO_DEFINE_LIST(GetAllGroupRspSeqOf);
TAVO_DEFINE_SEQUENCE(GetAllGroupRsp, kCommonModule, -2292,
                     FIELD(loginUserID),
                     FIELD(result),
                     FIELD(groupList).tag(0).optional());

TAVO_DEFINE_SEQUENCE(GetGUAttrReq, kCommonModule, -2277,
                     FIELD(sessionUserID),
                     FIELD(guID),
                     FIELD(getFlag));

}  // namespace tavo
