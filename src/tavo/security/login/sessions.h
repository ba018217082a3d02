// Who is logged in, and the handshakes of their sessions.
#ifndef TAVO_SECURITY_LOGIN_SESSIONS_H
#define TAVO_SECURITY_LOGIN_SESSIONS_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// One session that takes part in a handshake. Despite the name, a record.
class UserReq : public AsnType {
 public:
  TAVO_SEQUENCE(UserReq);

  SessionUserID* sessionUserID;
  AsnOcts* ipAddress;  ///< Optional.
};

/// For AsnBatchShakeHandsReq::lstShakeHandsUser.
TAVO_LIST(AsnBatchShakeHandsReqSeqOf, UserReq);

/// Shakes hands for several sessions at once.
class AsnBatchShakeHandsReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchShakeHandsReq);

  AsnBatchShakeHandsReqSeqOf lstShakeHandsUser;
};

/// For LoginUserInfoNI::lstUserGroup.
TAVO_LIST(LoginUserInfoNISeqOf, AsnOcts);

/// A user who is logged in, with the user's groups but not the session.
class LoginUserInfoNI : public AsnType {
 public:
  TAVO_SEQUENCE(LoginUserInfoNI);

  AsnOcts userName;
  AsnOcts fullName;
  AsnOcts description;
  DateTimeType* datetime;
  AsnOcts address;
  AsnOcts clientType;
  LoginUserInfoNISeqOf* lstUserGroup;  ///< Optional.
};

/// For GetLoginUserRspNI::loginUserInfoList.
TAVO_LIST(GetLoginUserRspNISeqOf, LoginUserInfoNI);

/// Returns who is logged in.
class GetLoginUserRspNI : public AsnType {
 public:
  TAVO_SEQUENCE(GetLoginUserRspNI);

  AsnInt result;
  GetLoginUserRspNISeqOf* loginUserInfoList;  ///< Optional.
};

}  // namespace tavo

#endif
