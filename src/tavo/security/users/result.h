// Result records that token-style replies carry. Module UserManagerAsn.
#ifndef TAVO_SECURITY_USERS_RESULT_H
#define TAVO_SECURITY_USERS_RESULT_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A result code and its message. Though named like a reply, it is a record that replies carry.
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
