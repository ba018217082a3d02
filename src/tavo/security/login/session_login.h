// Logging in, in the session style.
#ifndef TAVO_SECURITY_LOGIN_SESSION_LOGIN_H
#define TAVO_SECURITY_LOGIN_SESSION_LOGIN_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/accounts.h"
#include "tavo/security/users/rights.h"

namespace tavo {

/// A user who is logged in, with the session and the client.
class LoginUserInfo : public AsnType {
 public:
  TAVO_SEQUENCE(LoginUserInfo);

  SessionUserID* sessionUserID;
  AsnOcts userName;
  AsnOcts description;
  DateTimeType* datetime;
  AsnOcts address;
  AsnOcts clientType;
  AsnInt licenseNum;
};

/// For UserLoginReq::paraList.
TAVO_LIST(UserLoginReqSeqOf, AsnPara);

/// Opens a session. Answered by one AuthorityReq or more.
class UserLoginReq : public AsnType {
 public:
  TAVO_SEQUENCE(UserLoginReq);

  AsnOcts userName;
  AsnOcts password;  ///< Secret.
  AsnInt clientType;
  AsnOcts* ipAddress;           ///< Optional.
  UserLoginReqSeqOf* paraList;  ///< Optional.
};

/// For AuthorityReq::acl.
TAVO_LIST(AuthorityReqSeqOf, AddressControlList);
/// For AuthorityReq::authorityList.
TAVO_LIST(AuthorityReqSeqOf1, OperateAuthorityID);
/// For AuthorityReq::paraList.
TAVO_LIST(AuthorityReqSeqOf2, AsnPara);
/// For AuthorityReq::loginUserInfoList.
TAVO_LIST(AuthorityReqSeqOf3, LoginUserInfo);
/// For AuthorityReq::manageableGroupList.
TAVO_LIST(AuthorityReqSeqOf4, AsnInt);

/// Despite the name, the reply to a login: one numbered piece of the session and its rights.
class AuthorityReq : public AsnType {
 public:
  TAVO_SEQUENCE(AuthorityReq);

  AsnInt result;
  SessionUserID* sessionUserID;
  AsnInt end;  ///< Marks the last piece.
  AsnInt sno;  ///< The number of this piece.
  AsnInt userMode;
  AsnInt retryNum;
  UserCommonAttr* userCommonAttr;                  ///< Optional.
  AuthorityReqSeqOf* acl;                          ///< Optional.
  AuthorityReqSeqOf1* authorityList;               ///< Optional.
  GeneralManageableRight* managableAuthorityList;  ///< Optional. One record, not a list.
  AuthorityReqSeqOf2* paraList;                    ///< Optional.
  AuthorityReqSeqOf3* loginUserInfoList;           ///< Optional.
  AuthorityReqSeqOf4* manageableGroupList;         ///< Optional.
};

}  // namespace tavo

#endif
