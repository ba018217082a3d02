// Reading the properties of devices in full.
#ifndef TAVO_DEVICE_ATTRIBUTES_PROPERTIES_H
#define TAVO_DEVICE_ATTRIBUTES_PROPERTIES_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/nodes.h"

namespace tavo {

/// For AsnDetailDevProperty::oNodeSet.
TAVO_LIST(AsnDetailDevPropertySeqOf, AsnNodeTab);

/// The type, addresses and nodes of a device.
class AsnDetailDevProperty : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDetailDevProperty);

  AsnInt iDevID;
  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnOcts strDevName;
  AsnOcts strDevIPAddr;
  AsnOcts strDevMACAddr;
  AsnOcts strDevSubnetMaskAddr;
  AsnInt iPort;
  AsnOcts strCodeSet;
  AsnDetailDevPropertySeqOf oNodeSet;
  AsnOcts strDevDetailVersion;
};

/// For AsnMapIfGetDevPropertyReq::lstDevID.
TAVO_LIST(AsnMapIfGetDevPropertyReqSeqOf, AsnInt);

/// Asks for the properties of devices. Answered by AsnMapIfGetDevPropertyAck.
class AsnMapIfGetDevPropertyReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfGetDevPropertyReq);

  AsnInt iUserID;
  AsnMapIfGetDevPropertyReqSeqOf lstDevID;
};

/// For AsnMapIfGetDevPropertyAck::oDevPropertySet.
TAVO_LIST(AsnMapIfGetDevPropertyAckSeqOf, AsnDetailDevProperty);

/// Returns one page of device properties.
class AsnMapIfGetDevPropertyAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfGetDevPropertyAck);

  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnMapIfGetDevPropertyAckSeqOf oDevPropertySet;
};

}  // namespace tavo

#endif
