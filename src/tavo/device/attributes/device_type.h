// The type of a device.
#ifndef TAVO_DEVICE_ATTRIBUTES_DEVICE_TYPE_H
#define TAVO_DEVICE_ATTRIBUTES_DEVICE_TYPE_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnTopoDevType::iProtocol.
TAVO_INTEGER(AsnTopoDevTypeInt);

/// Series, type and version of a device, with what that type supports.
class AsnTopoDevType : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoDevType);

  AsnInt iDevSeriesID;
  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnTopoDevTypeInt iProtocol;
  AsnInt iDaemoniProcID;
  AsnOcts strDevSeriesName;
  AsnOcts strDevTypeName;
  AsnOcts strDevVersionName;
  AsnOcts strDevSysOID;
  AsnInt iUserCreateable;
  AsnInt* iEnableUpdate;  ///< Optional.
  AsnOcts* strTreeName;   ///< Optional.
  AsnInt* iSupportZone;   ///< Optional.
  AsnInt* iExtAttr;       ///< Optional.
};

}  // namespace tavo

#endif
