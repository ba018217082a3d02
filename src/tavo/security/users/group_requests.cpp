#include "tavo/security/users/group_requests.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnUserNameStrList);

TAVO_DEFINE_SEQUENCE(AsnGetUserIDByNameReq, kUserModule, -129,
                     FIELD(strUserNameList));

TAVO_DEFINE_LIST(AsnGetUserIDByNameRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetUserIDByNameRsp, kUserModule, -132,
                     FIELD(userList),
                     FIELD(result));

TAVO_DEFINE_LIST(GetAllUserGroupsRspSeqOf);
TAVO_DEFINE_SEQUENCE(GetAllUserGroupsRsp, kUserModule, -140,
                     FIELD(result),
                     FIELD(groupList).tag(0).optional());

TAVO_DEFINE_LIST(GetAllGroupsOfUserRspSeqOf);
TAVO_DEFINE_SEQUENCE(GetAllGroupsOfUserRsp, kUserModule, -143,
                     FIELD(result),
                     FIELD(groupList).tag(0).optional());

TAVO_DEFINE_SEQUENCE(CreateUserGroupReq, kUserModule, -146,
                     FIELD(token),
                     FIELD(group));

TAVO_DEFINE_SEQUENCE(CreateUserGroupRsp, kUserModule, -150,
                     FIELD(result),
                     FIELD(userid));

}  // namespace tavo
