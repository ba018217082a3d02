#include "tavo/security/login/session_checks.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnIsUserSessionExist, kUserModule, -104,
                     FIELD(userID),
                     FIELD(sessionID),
                     FIELD(result));

TAVO_DEFINE_LIST(AsnIsUserSessionExistList);

TAVO_DEFINE_SEQUENCE(AsnIsUserSessionExistRsp, kUserModule, -136,
                     FIELD(sessionList),
                     FIELD(result));

}  // namespace tavo
