// Logging in and out, in the token style.
#ifndef TAVO_SECURITY_LOGIN_TOKEN_LOGIN_H
#define TAVO_SECURITY_LOGIN_TOKEN_LOGIN_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/rights.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// Asks whose token this is. Answered by AsnSMGetUserIDByTokenRsp.
class AsnSMGetUserIDByTokenReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMGetUserIDByTokenReq);

  AsnOcts token;  ///< Secret. The bare string, not an AsnSMToken.
};

/// Returns the user that a token belongs to.
class AsnSMGetUserIDByTokenRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMGetUserIDByTokenRsp);

  AsnInt result;
  AsnInt userID;
};

/// Asks for a token. Answered by AsnSMLoginRsp.
class AsnSMLoginReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMLoginReq);

  SMUser* user;
  AsnOcts pwd;  ///< Secret.
  AsnInt clientType;
  AsnOcts terminalID;
};

/// For AsnSMLoginRsp::authorityList.
TAVO_LIST(AsnSMLoginRspSeqOf, OperateAuthorityID);
/// For AsnSMLoginRsp::paraList.
TAVO_LIST(AsnSMLoginRspSeqOf1, AsnPara);

/// Hands out the token for later requests, perhaps with the user's rights.
class AsnSMLoginRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMLoginRsp);

  AsnInt result;
  AsnInt sessionFlag;
  AsnSMToken* token;
  AsnSMLoginRspSeqOf* authorityList;  ///< Optional.
  AsnSMLoginRspSeqOf1* paraList;      ///< Optional.
};

/// Ends the session of a token.
class AsnSMLoginoutReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMLoginoutReq);

  AsnSMToken* token;
  AsnOcts* terminalID;  ///< Optional.
};

}  // namespace tavo

#endif
