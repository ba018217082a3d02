// The resource manager's view of devices: addresses, maintenance contacts and deletion.
#ifndef TAVO_RESOURCE_DEVICES_H
#define TAVO_RESOURCE_DEVICES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/catalogue.h"

namespace tavo {

/// For AsnResIfQueryDevIPAndMACReq::aResID.
TAVO_LIST(AsnResIfQueryDevIPAndMACReqSeqOf, AsnInt);

/// Asks for devices' IP and MAC addresses, by device ID. Answered by AsnResIfQueryIPAndMACAck.
class AsnResIfQueryDevIPAndMACReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfQueryDevIPAndMACReq);

  AsnResIfQueryDevIPAndMACReqSeqOf aResID;
};

/// The name and addresses of a device.
class AsnResIfDevInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfDevInfo);

  AsnInt iDevID;
  AsnOcts strDevIPAddr;
  AsnOcts strDevMACAddr;
  AsnOcts strDevName;
};

/// For AsnResIfQueryIPAndMACAck::aDevInfo.
TAVO_LIST(AsnResIfQueryIPAndMACAckSeqOf, AsnResIfDevInfo);

/// Returns the addresses of the devices asked for.
class AsnResIfQueryIPAndMACAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfQueryIPAndMACAck);

  AsnInt iReturnCode;
  AsnResIfQueryIPAndMACAckSeqOf aDevInfo;
};

/// For AsnResIfAddDevMaintanceInfoReq::aDevMaintenanceInfo.
TAVO_LIST(AsnResIfAddDevMaintanceInfoReqSeqOf, AsnDevMaintenanceInfo);

/// Asks to store new maintenance contacts.
class AsnResIfAddDevMaintanceInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfAddDevMaintanceInfoReq);

  AsnInt iUserID;
  AsnResIfAddDevMaintanceInfoReqSeqOf aDevMaintenanceInfo;
};

/// Asks to delete several maintenance records. Which ones its numbers select is up to the receiver.
class AsnBatchDelMaintanceInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchDelMaintanceInfoReq);

  AsnInt oMinReserve1;  ///< A number, not a record.
  AsnInt oMaxReserve1;  ///< A number, not a record.
};

/// Asks to delete a device, alone or as part of AsnBatchDeleteDevReq.
class AsnResIfDelDevByTopoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfDelDevByTopoReq);

  AsnInt iUserID;
  AsnInt iDevID;
};

/// For AsnBatchDeleteDevReq::aDevInfo.
TAVO_LIST(AsnBatchDeleteDevReqSeqOf, AsnResIfDelDevByTopoReq);

/// Asks to delete several devices.
class AsnBatchDeleteDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchDeleteDevReq);

  AsnBatchDeleteDevReqSeqOf aDevInfo;  ///< Holds deletion requests, each with its own user.
};

}  // namespace tavo

#endif
