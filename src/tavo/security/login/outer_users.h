// Reading about outer users by their credentials.
#ifndef TAVO_SECURITY_LOGIN_OUTER_USERS_H
#define TAVO_SECURITY_LOGIN_OUTER_USERS_H

#include "tavo/framework/declare.h"
#include "tavo/security/users/accounts.h"
#include "tavo/security/users/groups.h"
#include "tavo/security/users/rights.h"

namespace tavo {

/// The credentials of one user.
class UserAndPass : public AsnType {
 public:
  TAVO_SEQUENCE(UserAndPass);

  AsnOcts userName;
  AsnOcts password;  ///< Secret.
};

/// One resource that a user may manage.
class ManagableAuthorityID : public AsnType {
 public:
  TAVO_SEQUENCE(ManagableAuthorityID);

  AsnInt iGUID;
  AsnOcts strResDN;
  AsnInt iResType;
  AsnInt iResSubType;
  AsnOcts* strSubmapID;  ///< Optional.
};

/// For OuterUserInfo::acl.
TAVO_LIST(OuterUserInfoSeqOf, AddressControlList);
/// For OuterUserInfo::groupList.
TAVO_LIST(OuterUserInfoSeqOf1, GroupAttr);
/// For OuterUserInfo::authorityList.
TAVO_LIST(OuterUserInfoSeqOf2, OperateAuthorityID);
/// For OuterUserInfo::managableAuthorityList.
TAVO_LIST(OuterUserInfoSeqOf3, ManagableAuthorityID);

/// The attributes, groups and rights of one outer user.
class OuterUserInfo : public AsnType {
 public:
  TAVO_SEQUENCE(OuterUserInfo);

  AsnInt result;
  AsnInt userID;
  UserCommonAttr* userCommonAttr;               ///< Optional.
  OuterUserInfoSeqOf* acl;                      ///< Optional.
  OuterUserInfoSeqOf1* groupList;               ///< Optional.
  OuterUserInfoSeqOf2* authorityList;           ///< Optional.
  OuterUserInfoSeqOf3* managableAuthorityList;  ///< Optional.
};

/// For GetOuterUserInfoReq::userName.
TAVO_LIST(GetOuterUserInfoReqSeqOf, UserAndPass);

/// Asks about several users. Answered by GetOuterUserInfoRsp.
class GetOuterUserInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(GetOuterUserInfoReq);

  GetOuterUserInfoReqSeqOf userName;  ///< A list of credentials, not one name.
};

/// For GetOuterUserInfoRsp::userInfo.
TAVO_LIST(GetOuterUserInfoRspSeqOf, OuterUserInfo);

/// Returns what is known of each user.
class GetOuterUserInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetOuterUserInfoRsp);

  GetOuterUserInfoRspSeqOf userInfo;
};

}  // namespace tavo

#endif
