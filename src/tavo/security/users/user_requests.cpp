#include "tavo/security/users/user_requests.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnGroupList);

TAVO_DEFINE_LIST(AsnAclList);

TAVO_DEFINE_LIST(AsnSMUserList);

TAVO_DEFINE_SEQUENCE(CreateUserReq, kUserModule, -109,
                     FIELD(token),
                     FIELD(userName),
                     FIELD(password).secret(),
                     FIELD(userDesc).tag(0).optional(),
                     FIELD(addGroup).tag(1).optional(),
                     FIELD(acl).tag(2).optional());

TAVO_DEFINE_SEQUENCE(CreateUserRsp, kUserModule, -114,
                     FIELD(userid),
                     FIELD(result));

TAVO_DEFINE_SEQUENCE(ModifyUserReq, kUserModule, -118,
                     FIELD(token),
                     FIELD(user),
                     FIELD(password).tag(0).optional().secret(),
                     FIELD(userDesc).tag(1).optional(),
                     FIELD(addGroup).tag(2).optional(),
                     FIELD(delGroup).tag(3).optional(),
                     FIELD(acl).tag(4).optional());

TAVO_DEFINE_SEQUENCE(DeleteUserReq, kUserModule, -122,
                     FIELD(token),
                     FIELD(users));

TAVO_DEFINE_SEQUENCE(DeleteUserRsp, kUserModule, -126,
                     FIELD(result),
                     FIELD(delResult).optional());

}  // namespace tavo
