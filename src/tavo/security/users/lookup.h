// Reading about a user, in the session style.
#ifndef TAVO_SECURITY_USERS_LOOKUP_H
#define TAVO_SECURITY_USERS_LOOKUP_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/accounts.h"
#include "tavo/security/users/groups.h"
#include "tavo/security/users/rights.h"

namespace tavo {

/// For GetUserAttrRsp::manageableGroup.
TAVO_LIST(GetUserAttrRspSeqOf, GroupAttr);
/// For GetUserAttrRsp::acl.
TAVO_LIST(GetUserAttrRspSeqOf1, AddressControlList);
/// For GetUserAttrRsp::groupList.
TAVO_LIST(GetUserAttrRspSeqOf2, GroupAttr);
/// For GetUserAttrRsp::authorityList.
TAVO_LIST(GetUserAttrRspSeqOf3, OperateAuthorityID);
/// For GetUserAttrRsp::groupAuthorityList.
TAVO_LIST(GetUserAttrRspSeqOf4, OperateAuthorityID);

/// Returns one numbered piece of a user's attributes, groups and rights.
class GetUserAttrRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetUserAttrRsp);

  AsnInt userID;
  AsnInt result;
  AsnInt end;                                           ///< Marks the last piece.
  AsnInt sno;                                           ///< The number of this piece.
  UserCommonAttr* userCommonAttr;                       ///< Optional.
  GetUserAttrRspSeqOf* manageableGroup;                 ///< Optional.
  GetUserAttrRspSeqOf1* acl;                            ///< Optional.
  GetUserAttrRspSeqOf2* groupList;                      ///< Optional.
  GeneralManageableRight* manageableAuthorityList;      ///< Optional. One record, not a list.
  GeneralManageableRight* groupManagableAuthorityList;  ///< Optional. One record, not a list.
  GetUserAttrRspSeqOf3* authorityList;                  ///< Optional.
  GetUserAttrRspSeqOf4* groupAuthorityList;             ///< Optional.
  DateTimeType* unLockDate;                             ///< Optional.
};

/// Asks for the ID of one user. Answered by GetUserIDbyNameRsp. AsnGetUserIDByNameReq is another
/// type.
class GetUserIDbyNameReq : public AsnType {
 public:
  TAVO_SEQUENCE(GetUserIDbyNameReq);

  SessionUserID* sessionUserID;
  AsnOcts userName;
};

/// Returns the ID that belongs to the name.
class GetUserIDbyNameRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetUserIDbyNameRsp);

  AsnInt result;
  AsnInt userID;
};

}  // namespace tavo

#endif
