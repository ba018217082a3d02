// Synchronising, deleting and recovering topology data in bulk.
#ifndef TAVO_TOPOLOGY_EMS_BULK_DATA_H
#define TAVO_TOPOLOGY_EMS_BULK_DATA_H

#include "tavo/device/lifecycle/creation.h"
#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/links.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/references.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// Hands over submaps, nodes, links and devices. The dumps mask the devices' credentials.
class AsnSyncTopoDataReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSyncTopoDataReq);

  AsnSubmapIDList oSyncSubmapIDList;
  AsnInt oSyncType;  ///< A number, not a record.
  AsnSubmapInfoList oSubmapInfo;
  AsnNodeInfoList oNodeInfo;
  AsnLinkInfoList oLinkInfo;
  AsnDeviceInfoList oDeviceInfo;
};

/// The devices of one type.
class AsnDeviceTypeInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDeviceTypeInfo);

  AsnInt iDeviceTypeID;
  AsnIntIDList oDeviceList;
};

/// Devices, grouped by type.
TAVO_LIST(AsnDeviceTypeInfoList, AsnDeviceTypeInfo);

/// Asks to delete what the map holds of these devices.
class AsnDeleteTopoDataReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDeleteTopoDataReq);

  AsnDeviceTypeInfoList oDeviceTypeList;
};

/// Asks to recover some objects and clean up others, by FDN.
class AsnTopoRecoveryDataReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoRecoveryDataReq);

  AsnMAPTMKEY2SVAL lstRecoveryStrFDN;
  AsnMAPTMKEY2SVAL lstCleanStrFDN;
};

}  // namespace tavo

#endif
