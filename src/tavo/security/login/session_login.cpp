#include "tavo/security/login/session_login.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(LoginUserInfo, kCommonModule, -780,
                     FIELD(sessionUserID),
                     FIELD(userName),
                     FIELD(description),
                     FIELD(datetime),
                     FIELD(address),
                     FIELD(clientType),
                     FIELD(licenseNum));

TAVO_DEFINE_LIST(UserLoginReqSeqOf);
TAVO_DEFINE_SEQUENCE(UserLoginReq, kCommonModule, -2257,
                     FIELD(userName),
                     FIELD(password).secret(),
                     FIELD(clientType),
                     FIELD(ipAddress).optional(),
                     FIELD(paraList).tag(0).optional());

TAVO_DEFINE_LIST(AuthorityReqSeqOf);
TAVO_DEFINE_LIST(AuthorityReqSeqOf1);
TAVO_DEFINE_LIST(AuthorityReqSeqOf2);
TAVO_DEFINE_LIST(AuthorityReqSeqOf3);
TAVO_DEFINE_LIST(AuthorityReqSeqOf4);
TAVO_DEFINE_SEQUENCE(AuthorityReq, kCommonModule, -2262,
                     FIELD(result),
                     FIELD(sessionUserID),
                     FIELD(end),
                     FIELD(sno),
                     FIELD(userMode),
                     FIELD(retryNum),
                     FIELD(userCommonAttr).tag(0).optional(),
                     FIELD(acl).tag(1).optional(),
                     FIELD(authorityList).tag(2).optional(),
                     FIELD(managableAuthorityList).tag(3).optional(),
                     FIELD(paraList).tag(4).optional(),
                     FIELD(loginUserInfoList).tag(5).optional(),
                     FIELD(manageableGroupList).tag(6).optional());

}  // namespace tavo
