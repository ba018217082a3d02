// Creating a device with its nodes.
#ifndef TAVO_DEVICE_LIFECYCLE_CREATION_H
#define TAVO_DEVICE_LIFECYCLE_CREATION_H

#include "tavo/device/attributes/extended_info.h"
#include "tavo/device/attributes/mml_xml.h"
#include "tavo/device/attributes/snmp.h"
#include "tavo/device/attributes/ssl.h"
#include "tavo/device/attributes/time_zones.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/rows.h"
#include "tavo/topology/model/node_creation.h"

namespace tavo {

/// For AsnEmsIfCreateDevReq::aNodeList.
TAVO_LIST(AsnEmsIfCreateDevReqSeqOf, AsnEmsIfCreateNodeReq);

/// Asks to create a device, and serves as the full record of one.
class AsnEmsIfCreateDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateDevReq);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnOcts strDevSysOID;
  AsnOcts strDevIPAddr;
  AsnOcts strDevMACAddr;
  AsnOcts strDevName;
  AsnOcts strDevSubnetMask;
  AsnEmsIfCreateDevReqSeqOf aNodeList;
  AsnSnmpPara* oSnmp;            ///< Optional.
  AsnMmlPara* oMml;              ///< Optional.
  AsnXmlPara* oXml;              ///< Optional.
  AsnDevInfoEx* oDevInfoEx;      ///< Optional.
  AsnOcts* strDevDetailVersion;  ///< Optional.
  AsnInt* iPort;                 ///< Optional.
  AsnEmsIfZoneInfo* oZoneInfo;   ///< Optional.
  AsnInt* iResNumber;            ///< Optional.
  AsnDevSSLPara* oSSLPara;       ///< Optional.
  AsnOcts* strSecuClass;         ///< Optional.
  AsnOcts* strCodeSet;           ///< Optional.
  AsnResAttrList* lstAttr;       ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;  ///< Optional. Also accepted as a primitive [12].
};

/// Full device records.
TAVO_LIST(AsnDeviceInfoList, AsnEmsIfCreateDevReq);

}  // namespace tavo

#endif
