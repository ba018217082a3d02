// Synchronising a part of the map from the element-management side.
#ifndef TAVO_TOPOLOGY_EMS_SYNCHRONISATION_H
#define TAVO_TOPOLOGY_EMS_SYNCHRONISATION_H

#include "tavo/device/attributes/extended_info.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/status.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// For AsnNodeInfo::iHwDevFlag.
TAVO_INTEGER(AsnNodeInfoInt);
/// For AsnNodeInfo::iFixFlag.
TAVO_INTEGER(AsnNodeInfoInt1);

/// A node as it is synchronised: much like AsnNodeTab, with its user and its device's type.
class AsnNodeInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeInfo);

  AsnInt iUserID;
  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
  AsnInt iDevID;
  AsnOcts strSymbolType;
  AsnOcts strNodeType;
  AsnOcts strLabel;
  AsnOcts strDevIP;
  AsnInt iDaemoniProcID;
  AsnNodeInfoInt iHwDevFlag;
  AsnNodeInfoInt1 iFixFlag;
  AsnTopoStatus oStatus;
  AsnInt iLevel;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnOcts strComment;
  AsnInt* iViewID;         ///< Optional.
  ASNULList* iRoleType;    ///< Optional. A list of roles, not one.
  AsnInt* iRoleDmProcID;   ///< Optional.
  AsnDevInfoEx* oDevInfo;  ///< Optional.
  AsnOcts* strNodeAlias;   ///< Optional.
};

/// The nodes of a synchronisation. The list of AsnNodeTab is AsnNodeInfoList.
TAVO_LIST(AsnNodeList, AsnNodeInfo);

/// Hands over the submaps and nodes below a root submap, and names the devices that have gone.
class AsnEmsIfSyncTopoDataReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfSyncTopoDataReq);

  AsnOcts strRootSubmapID;
  AsnInt iSyncType;
  AsnSubmapInfoList lstSubmapInfo;
  AsnNodeList lstDeviceInfo;  ///< Holds nodes, not devices.
  ASNULList* lstDelDevID;     ///< Optional.
};

}  // namespace tavo

#endif
