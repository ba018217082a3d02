// Sets of devices, which may contain further sets. Module DomainManagerAsn.
#ifndef TAVO_DOMAIN_DEVICE_SETS_H
#define TAVO_DOMAIN_DEVICE_SETS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// A set with its description and its members.
class AsnDeviceSet : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDeviceSet);

  AsnInt devSetID;
  AsnInt seriesType;
  AsnOcts devSetName;
  AsnOcts devSetDesc;
  AsnInt type;
  AsnOcts originalID;
  ASNSTRINGS* setOIDs;     ///< Optional.
  ASNULList* subDevSetID;  ///< Optional. A list of IDs, not one.
};

/// Several device sets.
TAVO_LIST(AsnDeviceSetList, AsnDeviceSet);

/// Names a set and carries its new name or description.
class AsnDeviceSetBaseInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDeviceSetBaseInfo);

  AsnInt devSetID;
  AsnOcts* devSetName;  ///< Optional.
  AsnOcts* devSetDesc;  ///< Optional.
};

/// Objects and subsets that join or leave a set.
class AsnDeviceSetMembers : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDeviceSetMembers);

  ASNSTRINGS* setOIDs;     ///< Optional.
  ASNULList* subDevsetID;  ///< Optional. A list of IDs, not one.
};

/// Asks for new sets. Answered by AsnCreateDevSetRsp.
class AsnCreateDevSetReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreateDevSetReq);

  AsnSMToken* token;
  AsnDeviceSetList basicInfo;
};

/// Returns the outcome with the IDs of the new sets.
class AsnCreateDevSetRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreateDevSetRsp);

  SMResultRsp* result;
  ASNULList* devSetIDs;        ///< Optional.
  AsnSMResultList* delResult;  ///< Optional.
};

/// Asks to rename a set or describe it anew.
class AsnModifyDevSetInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnModifyDevSetInfoReq);

  AsnSMToken* token;
  AsnDeviceSetBaseInfo* devSet;
};

/// Asks to add members to a set and take others out.
class AsnModifyDevSetMemberReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnModifyDevSetMemberReq);

  AsnSMToken* token;
  AsnInt devSetID;
  AsnDeviceSetMembers* addMembers;
  AsnDeviceSetMembers* delMembers;
};

/// Asks to delete sets.
class AsnBulkDelDevSetReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBulkDelDevSetReq);

  AsnSMToken* token;
  ASNULList devSetIDs;
};

/// Holds device sets and nothing else; it has no result code.
class AsnQueryDevSetRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQueryDevSetRsp);

  AsnDeviceSetList basicInfo;
};

}  // namespace tavo

#endif
