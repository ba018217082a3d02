// Creating and deleting many devices at once.
#ifndef TAVO_DEVICE_LIFECYCLE_BATCHES_H
#define TAVO_DEVICE_LIFECYCLE_BATCHES_H

#include "tavo/device/lifecycle/creation.h"
#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Asks to create a device from each record.
class AsnBatchCreateDeviceInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchCreateDeviceInfoReq);

  AsnDeviceInfoList oDeviceInfo;
};

/// Asks to delete devices.
class AsnBatchDeleteDeviceInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchDeleteDeviceInfoReq);

  AsnIntIDList oDeviceInfo;  ///< Holds only their IDs.
};

/// Asks to create several devices.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnBatchCreateDevReq, AsnEmsIfCreateDevReq);

}  // namespace tavo

#endif
