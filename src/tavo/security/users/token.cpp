#include "tavo/security/users/token.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSMToken, kCommonModule, -385,
                     FIELD(userID),
                     FIELD(sessionID),
                     FIELD(strToken).secret());

TAVO_DEFINE_SEQUENCE(SMUser, kCommonModule, -381,
                     FIELD(userID),
                     FIELD(strUserName));

}  // namespace tavo
