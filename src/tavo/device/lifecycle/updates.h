// Changes to a device that exists.
#ifndef TAVO_DEVICE_LIFECYCLE_UPDATES_H
#define TAVO_DEVICE_LIFECYCLE_UPDATES_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/nodes.h"

namespace tavo {

/// Asks to change the attributes that are present, alone or in a batch.
class AsnEmsIfUpdateDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfUpdateDevReq);

  AsnInt iDevID;
  AsnOcts* strDevSubnetMask;     ///< Optional.
  AsnOcts* strDevIPAddr;         ///< Optional.
  AsnOcts* strDevMACAddr;        ///< Optional.
  AsnOcts* strDevName;           ///< Optional.
  AsnInt* iPort;                 ///< Optional.
  AsnInt* iDevVersion;           ///< Optional.
  ASNULList* lstDevRole;         ///< Optional.
  AsnInt* iDevTypeID;            ///< Optional.
  AsnOcts* strDevSysOID;         ///< Optional.
  AsnNodeAttr* aNodeAttr;        ///< Optional.
  AsnOcts* strCodeSet;           ///< Optional.
  AsnOcts* strDevDetailVersion;  ///< Optional.
};

/// Changes to several devices.
TAVO_LIST(AsnEmsIfUpdateDev, AsnEmsIfUpdateDevReq);

/// Asks to change several devices.
class AsnEmsIfBatchUpdateDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfBatchUpdateDevReq);

  AsnEmsIfUpdateDev lstDevProperty;
};

/// Asks to change the port or the location of a device.
class AsnEmsIfSetDevLocationParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfSetDevLocationParaReq);

  AsnInt iDevID;
  AsnInt* iPort;        ///< Optional.
  AsnOcts* szLocation;  ///< Optional.
};

/// Announces that a device has a new address.
class AsnMapIfModDevIPAddrNotify : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfModDevIPAddrNotify);

  AsnInt iDevID;
  AsnOcts strDevIPAddr;
  AsnOcts strDevSubnetMask;
};

}  // namespace tavo

#endif
