#include "tavo/security/users/lookup.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(GetUserAttrRspSeqOf);
TAVO_DEFINE_LIST(GetUserAttrRspSeqOf1);
TAVO_DEFINE_LIST(GetUserAttrRspSeqOf2);
TAVO_DEFINE_LIST(GetUserAttrRspSeqOf3);
TAVO_DEFINE_LIST(GetUserAttrRspSeqOf4);
TAVO_DEFINE_SEQUENCE(GetUserAttrRsp, kCommonModule, -2282,
                     FIELD(userID),
                     FIELD(result),
                     FIELD(end),
                     FIELD(sno),
                     FIELD(userCommonAttr).tag(0).optional(),
                     FIELD(manageableGroup).tag(1).optional(),
                     FIELD(acl).tag(2).optional(),
                     FIELD(groupList).tag(3).optional(),
                     FIELD(manageableAuthorityList).tag(4).optional(),
                     FIELD(groupManagableAuthorityList).tag(5).optional(),
                     FIELD(authorityList).tag(6).optional(),
                     FIELD(groupAuthorityList).tag(7).optional(),
                     FIELD(unLockDate).tag(8).optional());

TAVO_DEFINE_SEQUENCE(GetUserIDbyNameReq, kCommonModule, -2324,
                     FIELD(sessionUserID),
                     FIELD(userName));

TAVO_DEFINE_SEQUENCE(GetUserIDbyNameRsp, kCommonModule, -2328,
                     FIELD(result),
                     FIELD(userID));

}  // namespace tavo
