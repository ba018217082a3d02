#include "tavo/security/login/password_changes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnUpdateUserPwdReq, kCommonModule, -2358,
                     FIELD(loginUserID),
                     FIELD(loginUserName),
                     FIELD(oldPassword).secret(),
                     FIELD(newPassword).secret());

TAVO_DEFINE_SEQUENCE(AsnUpdateUserPwdRsp, kCommonModule, -2364,
                     FIELD(result));

TAVO_DEFINE_SEQUENCE(SetCurUserPwdReq, kCommonModule, -2488,
                     FIELD(sessionUserID),
                     FIELD(oldPassword).secret(),
                     FIELD(newPassword).secret());

TAVO_DEFINE_LIST(ResultExtRspSeqOf);
TAVO_DEFINE_SEQUENCE(ResultExtRsp, kCommonModule, -2493,
                     FIELD(loginUserID),
                     FIELD(result),
                     FIELD(paraList).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnSetUserPwd, kCommonModule, -2525,
                     FIELD(token),
                     FIELD(oldPassword).secret(),
                     FIELD(newPassword).secret());

}  // namespace tavo
