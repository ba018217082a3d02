#include "tavo/security/login/sessions.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(UserReq, kCommonModule, -789,
                     FIELD(sessionUserID),
                     FIELD(ipAddress).optional());

TAVO_DEFINE_LIST(AsnBatchShakeHandsReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchShakeHandsReq, kCommonModule, -2270,
                     FIELD(lstShakeHandsUser));

TAVO_DEFINE_LIST(LoginUserInfoNISeqOf);
TAVO_DEFINE_SEQUENCE(LoginUserInfoNI, kCommonModule, -848,
                     FIELD(userName),
                     FIELD(fullName),
                     FIELD(description),
                     FIELD(datetime),
                     FIELD(address),
                     FIELD(clientType),
                     FIELD(lstUserGroup).tag(0).optional());

TAVO_DEFINE_LIST(GetLoginUserRspNISeqOf);
TAVO_DEFINE_SEQUENCE(GetLoginUserRspNI, kCommonModule, -2434,
                     FIELD(result),
                     FIELD(loginUserInfoList).tag(0).optional());

}  // namespace tavo
