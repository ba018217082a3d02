// The SNMP engine ID of a device.
#ifndef TAVO_DEVICE_ATTRIBUTES_SNMP_ENGINE_H
#define TAVO_DEVICE_ATTRIBUTES_SNMP_ENGINE_H

#include "tavo/device/attributes/snmp.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Asks to reset the engine ID of a device.
class AsnEmsIfResetSnmpEngineIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfResetSnmpEngineIDReq);

  AsnInt iDevID;
  AsnOcts strEngineID;
  AsnInt* iExtPara;  ///< Optional.
};

/// Asks to store a new engine ID for a device.
class AsnEmsIfUpdateSnmpEngineIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfUpdateSnmpEngineIDReq);

  AsnInt iDevID;
  AsnOcts strEngineID;
};

/// Asks to reset several engine IDs.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnEmsIfResetSnmpEngineIDSeqReq, AsnEmsIfResetSnmpEngineIDReq);

/// Asks to refresh the SNMP parameters of devices.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnTopoIfRefreshDevSnmpParaReq, AsnDevSnmpPara);

}  // namespace tavo

#endif
