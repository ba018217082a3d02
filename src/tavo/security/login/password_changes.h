// Changing a password. The requests differ in how they name the user.
#ifndef TAVO_SECURITY_LOGIN_PASSWORD_CHANGES_H
#define TAVO_SECURITY_LOGIN_PASSWORD_CHANGES_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// Changes the password of a user given by ID and name. Answered by AsnUpdateUserPwdRsp.
class AsnUpdateUserPwdReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateUserPwdReq);

  AsnInt loginUserID;
  AsnOcts loginUserName;
  AsnOcts oldPassword;  ///< Secret.
  AsnOcts newPassword;  ///< Secret.
};

/// Tells whether the password was changed.
class AsnUpdateUserPwdRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateUserPwdRsp);

  AsnInt result;
};

/// Changes the password of a session's user.
class SetCurUserPwdReq : public AsnType {
 public:
  TAVO_SEQUENCE(SetCurUserPwdReq);

  SessionUserID* sessionUserID;
  AsnOcts oldPassword;  ///< Secret.
  AsnOcts newPassword;  ///< Secret.
};

/// For ResultExtRsp::paraList.
TAVO_LIST(ResultExtRspSeqOf, AsnPara);

/// Answers a logged-in user; on the wire the same as ResultRsp.
class ResultExtRsp : public AsnType {
 public:
  TAVO_SEQUENCE(ResultExtRsp);

  AsnInt loginUserID;
  AsnInt result;
  ResultExtRspSeqOf* paraList;  ///< Optional.
};

/// Changes the password of a token's user.
class AsnSetUserPwd : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSetUserPwd);

  AsnSMToken* token;
  AsnOcts oldPassword;  ///< Secret.
  AsnOcts newPassword;  ///< Secret.
};

}  // namespace tavo

#endif
