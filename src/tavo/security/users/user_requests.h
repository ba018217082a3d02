// Creating, changing and deleting users, in the token style. Module UserManagerAsn.
#ifndef TAVO_SECURITY_USERS_USER_REQUESTS_H
#define TAVO_SECURITY_USERS_USER_REQUESTS_H

#include "tavo/framework/declare.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// The IDs of user groups.
TAVO_LIST(AsnGroupList, AsnInt);

/// The access-control entries of a user, as strings.
TAVO_LIST(AsnAclList, AsnOcts);

/// The users that a request is about.
TAVO_LIST(AsnSMUserList, SMUser);

/// Asks for a new user. Answered by CreateUserRsp.
class CreateUserReq : public AsnType {
 public:
  TAVO_SEQUENCE(CreateUserReq);

  AsnSMToken* token;
  AsnOcts userName;
  AsnOcts password;        ///< Secret.
  AsnOcts* userDesc;       ///< Optional.
  AsnGroupList* addGroup;  ///< Optional.
  AsnAclList* acl;         ///< Optional.
};

/// Returns the ID of the new user.
class CreateUserRsp : public AsnType {
 public:
  TAVO_SEQUENCE(CreateUserRsp);

  AsnInt userid;
  SMResultRsp* result;
};

/// Asks to change a user. No type here is named as its reply.
class ModifyUserReq : public AsnType {
 public:
  TAVO_SEQUENCE(ModifyUserReq);

  AsnSMToken* token;
  SMUser* user;
  AsnOcts* password;       ///< Optional, secret.
  AsnOcts* userDesc;       ///< Optional.
  AsnGroupList* addGroup;  ///< Optional.
  AsnGroupList* delGroup;  ///< Optional.
  AsnAclList* acl;         ///< Optional.
};

/// Asks to delete users. Answered by DeleteUserRsp.
class DeleteUserReq : public AsnType {
 public:
  TAVO_SEQUENCE(DeleteUserReq);

  AsnSMToken* token;
  AsnSMUserList users;
};

/// Reply to DeleteUserReq: a result, optionally followed by a list of more results.
class DeleteUserRsp : public AsnType {
 public:
  TAVO_SEQUENCE(DeleteUserRsp);

  SMResultRsp* result;
  AsnSMResultList* delResult;  ///< Optional.
};

}  // namespace tavo

#endif
