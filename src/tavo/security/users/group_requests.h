// Looking up users, and reading and creating groups. Module UserManagerAsn.
#ifndef TAVO_SECURITY_USERS_GROUP_REQUESTS_H
#define TAVO_SECURITY_USERS_GROUP_REQUESTS_H

#include "tavo/framework/declare.h"
#include "tavo/security/users/groups.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// The names of users.
TAVO_LIST(AsnUserNameStrList, AsnOcts);

/// Asks for the IDs of several users, without a token. Answered by AsnGetUserIDByNameRsp.
/// GetUserIDbyNameReq is another type.
class AsnGetUserIDByNameReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetUserIDByNameReq);

  AsnUserNameStrList strUserNameList;
};

/// For AsnGetUserIDByNameRsp::userList.
TAVO_LIST(AsnGetUserIDByNameRspSeqOf, SMUser);

/// Returns the users found.
class AsnGetUserIDByNameRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetUserIDByNameRsp);

  AsnGetUserIDByNameRspSeqOf userList;
  AsnInt result;
};

/// For GetAllUserGroupsRsp::groupList.
TAVO_LIST(GetAllUserGroupsRspSeqOf, GroupAttr);

/// Returns every group.
class GetAllUserGroupsRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetAllUserGroupsRsp);

  SMResultRsp* result;
  GetAllUserGroupsRspSeqOf* groupList;  ///< Optional.
};

/// For GetAllGroupsOfUserRsp::groupList.
TAVO_LIST(GetAllGroupsOfUserRspSeqOf, GroupAttr);

/// Returns the groups that one user is in.
class GetAllGroupsOfUserRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetAllGroupsOfUserRsp);

  SMResultRsp* result;
  GetAllGroupsOfUserRspSeqOf* groupList;  ///< Optional.
};

/// Asks for a new group. Answered by CreateUserGroupRsp.
class CreateUserGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(CreateUserGroupReq);

  AsnSMToken* token;
  GroupAttr* group;
};

/// Tells how the creation of a group ended.
class CreateUserGroupRsp : public AsnType {
 public:
  TAVO_SEQUENCE(CreateUserGroupRsp);

  SMResultRsp* result;
  AsnInt userid;
};

}  // namespace tavo

#endif
