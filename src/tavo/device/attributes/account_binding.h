// The Gorp account that a user is bound to.
#ifndef TAVO_DEVICE_ATTRIBUTES_ACCOUNT_BINDING_H
#define TAVO_DEVICE_ATTRIBUTES_ACCOUNT_BINDING_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Asks for a binding. Answered by AsnGetGorpBindingRsp.
class AsnGetGorpBindingReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetGorpBindingReq);

  SessionUserID* sessionUserID;
  AsnInt iGorpID;
};

/// Returns a binding, with the account's credentials if they are known.
class AsnGetGorpBindingRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetGorpBindingRsp);

  AsnInt iResult;
  AsnInt iLoginUserID;
  AsnInt iGorpID;
  AsnOcts* strGorpUserName;  ///< Optional.
  AsnOcts* strGorpPassWord;  ///< Optional, secret.
};

/// Asks to bind the session's user to an account.
class AsnSetGorpBindingReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSetGorpBindingReq);

  SessionUserID* sessionUserID;
  AsnInt iGorpID;
  AsnOcts* strGorpUserName;  ///< Optional.
  AsnOcts* strGorpPassWord;  ///< Optional, secret.
};

}  // namespace tavo

#endif
