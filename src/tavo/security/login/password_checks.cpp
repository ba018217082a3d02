#include "tavo/security/login/password_checks.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnCheckUserReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnCheckUserReq, kCommonModule, -2350,
                     FIELD(userName),
                     FIELD(userPwd).secret(),
                     FIELD(userIP),
                     FIELD(lstNameValueReserve).tag(0).optional());

TAVO_DEFINE_LIST(AsnCheckUserRspSeqOf);
TAVO_DEFINE_LIST(AsnCheckUserRspSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnCheckUserRsp, kCommonModule, -2355,
                     FIELD(result),
                     FIELD(lstUserGroup).tag(0).optional(),
                     FIELD(lstNameValueReserve).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnUserPwdChkReq, kCommonModule, -2502,
                     FIELD(strUserName),
                     FIELD(strPwd).secret(),
                     FIELD(strIP));

TAVO_DEFINE_LIST(AsnUserPwdChkRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnUserPwdChkRsp, kCommonModule, -2507,
                     FIELD(result),
                     FIELD(userValidTime),
                     FIELD(paraList).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnSMUserCheckReq, kCommonModule, -2536,
                     FIELD(token),
                     FIELD(userName),
                     FIELD(password).secret());

}  // namespace tavo
