#include "tavo/security/login/token_login.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSMGetUserIDByTokenReq, kCommonModule, -1356,
                     FIELD(token).secret());

TAVO_DEFINE_SEQUENCE(AsnSMGetUserIDByTokenRsp, kCommonModule, -1359,
                     FIELD(result),
                     FIELD(userID));

TAVO_DEFINE_SEQUENCE(AsnSMLoginReq, kCommonModule, -2511,
                     FIELD(user),
                     FIELD(pwd).secret(),
                     FIELD(clientType),
                     FIELD(terminalID));

TAVO_DEFINE_LIST(AsnSMLoginRspSeqOf);
TAVO_DEFINE_LIST(AsnSMLoginRspSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnSMLoginRsp, kCommonModule, -2517,
                     FIELD(result),
                     FIELD(sessionFlag),
                     FIELD(token),
                     FIELD(authorityList).tag(0).optional(),
                     FIELD(paraList).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnSMLoginoutReq, kCommonModule, -2522,
                     FIELD(token),
                     FIELD(terminalID).optional());

}  // namespace tavo
