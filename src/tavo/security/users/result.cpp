#include "tavo/security/users/result.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(SMResultRsp, kUserModule, -100,
                     FIELD(result),
                     FIELD(message));

TAVO_DEFINE_LIST(AsnSMResultList);

}  // namespace tavo
