// The outcome of a token-style request. Module UserManagerAsn.
#ifndef TAVO_SECURITY_USERS_RESULT_H
#define TAVO_SECURITY_USERS_RESULT_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A result code with a message text. Despite the name, a record that replies hold.
class SMResultRsp : public AsnType {
 public:
  TAVO_SEQUENCE(SMResultRsp);

  AsnInt result;
  AsnOcts message;
};

/// Further outcomes, which some replies may carry. What each one stands for is not fixed.
TAVO_LIST(AsnSMResultList, SMResultRsp);

}  // namespace tavo

#endif
