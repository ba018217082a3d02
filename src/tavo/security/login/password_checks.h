// Checking a user's name and password.
#ifndef TAVO_SECURITY_LOGIN_PASSWORD_CHECKS_H
#define TAVO_SECURITY_LOGIN_PASSWORD_CHECKS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// For AsnCheckUserReq::lstNameValueReserve.
TAVO_LIST(AsnCheckUserReqSeqOf, AsnPara);

/// Asks whether credentials are good from an address. Answered by AsnCheckUserRsp.
class AsnCheckUserReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCheckUserReq);

  AsnOcts userName;
  AsnOcts userPwd;  ///< Secret.
  AsnOcts userIP;
  AsnCheckUserReqSeqOf* lstNameValueReserve;  ///< Optional.
};

/// For AsnCheckUserRsp::lstUserGroup.
TAVO_LIST(AsnCheckUserRspSeqOf, AsnOcts);
/// For AsnCheckUserRsp::lstNameValueReserve.
TAVO_LIST(AsnCheckUserRspSeqOf1, AsnPara);

/// Returns the verdict, perhaps with the user's groups.
class AsnCheckUserRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCheckUserRsp);

  AsnInt result;
  AsnCheckUserRspSeqOf* lstUserGroup;          ///< Optional.
  AsnCheckUserRspSeqOf1* lstNameValueReserve;  ///< Optional.
};

/// Asks whether a password is good from an address. Answered by AsnUserPwdChkRsp.
class AsnUserPwdChkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUserPwdChkReq);

  AsnOcts strUserName;
  AsnOcts strPwd;  ///< Secret.
  AsnOcts strIP;
};

/// For AsnUserPwdChkRsp::paraList.
TAVO_LIST(AsnUserPwdChkRspSeqOf, AsnPara);

/// Returns the verdict with the user's time of validity.
class AsnUserPwdChkRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUserPwdChkRsp);

  AsnInt result;
  AsnInt userValidTime;
  AsnUserPwdChkRspSeqOf* paraList;  ///< Optional.
};

/// The holder of a token asks whether some credentials are good.
class AsnSMUserCheckReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMUserCheckReq);

  AsnSMToken* token;
  AsnOcts userName;
  AsnOcts password;  ///< Secret.
};

}  // namespace tavo

#endif
