// User groups, in the session style.
#ifndef TAVO_SECURITY_USERS_GROUPS_H
#define TAVO_SECURITY_USERS_GROUPS_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// What describes a group, apart from its ID.
class GroupCommonAttr : public AsnType {
 public:
  TAVO_SEQUENCE(GroupCommonAttr);

  AsnOcts groupName;
  AsnOcts description;
  AsnInt maxAllowSession;
  AsnInt* groupLevel;  ///< Optional.
};

/// A group under its ID.
class GroupAttr : public AsnType {
 public:
  TAVO_SEQUENCE(GroupAttr);

  AsnInt groupID;
  GroupCommonAttr* groupCommonAttr;
};

/// For CreateGroupReq::managerIDList.
TAVO_LIST(CreateGroupReqSeqOf, AsnInt);
/// For CreateGroupReq::userIDList.
TAVO_LIST(CreateGroupReqSeqOf1, AsnInt);

/// Asks for a new group, perhaps with its managers and members.
class CreateGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(CreateGroupReq);

  SessionUserID* sessionUserID;
  GroupCommonAttr* groupCommonAttr;
  CreateGroupReqSeqOf* managerIDList;  ///< Optional.
  CreateGroupReqSeqOf1* userIDList;    ///< Optional.
};

/// For GetAllGroupRsp::groupList.
TAVO_LIST(GetAllGroupRspSeqOf, GroupAttr);

/// Returns every group.
class GetAllGroupRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetAllGroupRsp);

  AsnInt loginUserID;
  AsnInt result;
  GetAllGroupRspSeqOf* groupList;  ///< Optional.
};

/// Asks about one group or user. Answered by GetUserAttrRsp.
class GetGUAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(GetGUAttrReq);

  SessionUserID* sessionUserID;
  AsnInt guID;  ///< The ID of a group or of a user.
  AsnInt getFlag;
};

}  // namespace tavo

#endif
