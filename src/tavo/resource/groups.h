// Resource groups, which form a hierarchy.
#ifndef TAVO_RESOURCE_GROUPS_H
#define TAVO_RESOURCE_GROUPS_H

#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// A group and its place in the hierarchy.
class AsnZoltResGroup : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltResGroup);

  AsnInt iGID;
  AsnInt iParentGID;
  AsnOcts* strLabel;  ///< Optional.
};

/// For AsnResGroupInfo::lstRes.
TAVO_LIST(AsnResGroupInfoSeqOf, AsnDistinguishedResource);

/// A group with its members.
class AsnResGroupInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResGroupInfo);

  AsnZoltResGroup* resGroup;
  AsnResGroupInfoSeqOf lstRes;
};

/// What to change in a group: label, parent, and the members that leave and join.
class AsnModifyResGroup : public AsnType {
 public:
  TAVO_SEQUENCE(AsnModifyResGroup);

  AsnInt iGID;
  AsnOcts* strLabel;   ///< Optional.
  AsnInt* iParentGID;  ///< Optional.
  AsnResDNList lstResDNRemove;
  AsnResDNList lstResDNAdd;
};

/// How one group fared.
class AsnResGroupReturnCode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResGroupReturnCode);

  AsnInt iGID;
  AsnInt iReturnCode;
};

/// Asks for a new group of the named resources. Answered by AsnCreateResGroupResp.
class AsnCreateResGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreateResGroupReq);

  AsnInt iUserID;
  AsnZoltResGroup* resGroup;
  AsnResDNList lstResDN;
};

/// Returns the ID of the new group.
class AsnCreateResGroupResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreateResGroupResp);

  AsnInt iReturnCode;
  AsnInt iGID;
};

/// For AsnBatchDeleteResGroupReq::lstGID.
TAVO_LIST(AsnBatchDeleteResGroupReqSeqOf, AsnInt);

/// Asks to delete groups; the flags concern their members and subgroups.
class AsnBatchDeleteResGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchDeleteResGroupReq);

  AsnInt iUserID;
  AsnBatchDeleteResGroupReqSeqOf lstGID;
  AsnInt* iDelMemFlag;     ///< Optional.
  AsnInt* iRecursiveFlag;  ///< Optional.
};

/// For AsnResGroupResp::lstResult.
TAVO_LIST(AsnResGroupRespSeqOf, AsnResGroupReturnCode);

/// Answers with a code for the whole and one for each group.
class AsnResGroupResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResGroupResp);

  AsnInt iReturnCode;
  AsnResGroupRespSeqOf lstResult;
};

/// For AsnBatchModifyResGroupReq::lstResGroup.
TAVO_LIST(AsnBatchModifyResGroupReqSeqOf, AsnModifyResGroup);

/// Asks to change several groups.
class AsnBatchModifyResGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchModifyResGroupReq);

  AsnInt iUserID;
  AsnBatchModifyResGroupReqSeqOf lstResGroup;
};

/// Asks for groups. Answered by AsnBatchGetResGroupResp.
class AsnBatchGetResGroupReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchGetResGroupReq);

  AsnInt iUserID;
  AsnInt* iGID;            ///< Optional.
  AsnInt* iRecursiveFlag;  ///< Optional.
  AsnInt* iGetMemFlag;     ///< Optional.
};

/// For AsnBatchGetResGroupResp::lstResGroup.
TAVO_LIST(AsnBatchGetResGroupRespSeqOf, AsnResGroupInfo);

/// Returns groups with their members.
class AsnBatchGetResGroupResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchGetResGroupResp);

  AsnInt iReturnCode;
  AsnBatchGetResGroupRespSeqOf lstResGroup;
};

/// The groups that a notification is about.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnNotifyResGroupList, AsnZoltResGroup);

}  // namespace tavo

#endif
