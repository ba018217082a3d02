#include "tavo/security/login/outer_users.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(UserAndPass, kCommonModule, -359,
                     FIELD(userName),
                     FIELD(password).secret());

TAVO_DEFINE_SEQUENCE(ManagableAuthorityID, kCommonModule, -774,
                     FIELD(iGUID),
                     FIELD(strResDN),
                     FIELD(iResType),
                     FIELD(iResSubType),
                     FIELD(strSubmapID).optional());

TAVO_DEFINE_LIST(OuterUserInfoSeqOf);
TAVO_DEFINE_LIST(OuterUserInfoSeqOf1);
TAVO_DEFINE_LIST(OuterUserInfoSeqOf2);
TAVO_DEFINE_LIST(OuterUserInfoSeqOf3);
TAVO_DEFINE_SEQUENCE(OuterUserInfo, kCommonModule, -1180,
                     FIELD(result),
                     FIELD(userID),
                     FIELD(userCommonAttr).tag(0).optional(),
                     FIELD(acl).tag(1).optional(),
                     FIELD(groupList).tag(2).optional(),
                     FIELD(authorityList).tag(3).optional(),
                     FIELD(managableAuthorityList).tag(4).optional());

TAVO_DEFINE_LIST(GetOuterUserInfoReqSeqOf);
TAVO_DEFINE_SEQUENCE(GetOuterUserInfoReq, kCommonModule, -2332,
                     FIELD(userName));

TAVO_DEFINE_LIST(GetOuterUserInfoRspSeqOf);
TAVO_DEFINE_SEQUENCE(GetOuterUserInfoRsp, kCommonModule, -2335,
                     FIELD(userInfo));

}  // namespace tavo
