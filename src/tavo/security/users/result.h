// The outcome of a token-style request. Module UserManagerAsn.
#ifndef TAVO_SECURITY_USERS_RESULT_H
#define TAVO_SECURITY_USERS_RESULT_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A result code with a text for people. Despite the name, a record that replies hold.
class SMResultRsp : public AsnType {
 public:
  TAVO_SEQUENCE(SMResultRsp);

  AsnInt result;
  AsnOcts message;
};

/// An outcome for each object of a request.
TAVO_LIST(AsnSMResultList, SMResultRsp);

}  // namespace tavo

#endif
