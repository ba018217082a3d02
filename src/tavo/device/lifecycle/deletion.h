// Deleting and refreshing devices, and checking that they exist.
#ifndef TAVO_DEVICE_LIFECYCLE_DELETION_H
#define TAVO_DEVICE_LIFECYCLE_DELETION_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Asks to delete a device, alone or in a batch.
class AsnEmsIfDelDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDelDevReq);

  AsnInt iUserID;
  AsnInt iDevID;
};

/// Deletions to be made together.
TAVO_LIST(AsnEmsIfLstDelDev, AsnEmsIfDelDevReq);

/// Asks to delete several devices.
class AsnEmsIfBatchDelDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfBatchDelDevReq);

  AsnEmsIfLstDelDev lstDev;
};

/// Asks to delete a device, giving its name as well as its ID.
class AsnDelDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDelDevReq);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnOcts strDevName;
};

/// Going by its name, asks to delete devices by their IP addresses.
/// The element type is inferred from the name and from the device records, which hold IP addresses
/// as strings: check it against the peer.
TAVO_LIST(AsnTopoIfDelDevByIPAddrReq, AsnOcts);

/// Asks to refresh what is known of a device.
class AsnRefreshDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRefreshDevReq);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnOcts strDevName;
  AsnOcts* strObjectID;  ///< Optional.
  AsnOcts* strParentID;  ///< Optional.
};

/// Going by the names, the existence check that AsnEmsIfCheckDevExistAck answers.
/// The element type is inferred from that answer, which gives a flag for each device ID: check it
/// against the peer.
TAVO_LIST(AsnEmsIfCheckDevExistReq, AsnInt);

/// For AsnDevExist::iExistFlag.
TAVO_INTEGER(AsnDevExistInt);

/// Tells whether a device is known.
class AsnDevExist : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevExist);

  AsnInt iDevID;
  AsnDevExistInt iExistFlag;
};

/// For AsnEmsIfCheckDevExistAck::oDevSet.
TAVO_LIST(AsnEmsIfCheckDevExistAckSeqOf, AsnDevExist);

/// Returns a verdict for each device asked about.
class AsnEmsIfCheckDevExistAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCheckDevExistAck);

  AsnInt iReturnCode;
  AsnEmsIfCheckDevExistAckSeqOf oDevSet;
};

}  // namespace tavo

#endif
