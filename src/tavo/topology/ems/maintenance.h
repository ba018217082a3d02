// The maintenance regions of devices, and the export of project documents.
#ifndef TAVO_TOPOLOGY_EMS_MAINTENANCE_H
#define TAVO_TOPOLOGY_EMS_MAINTENANCE_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Asks which regions devices are in. Answered by AsnTopoIfDevMaintenRegionLstResp.
class AsnTopoIfDevMaintenRegionReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfDevMaintenRegionReq);

  ASNULList* lstDevID;  ///< Optional.
};

/// A device and the region that maintains it.
class AsnTopoIfDevMaintenRegion : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfDevMaintenRegion);

  AsnInt iDevID;
  AsnOcts strDevName;
  AsnOcts strMaintenRegionName;
};

/// Devices with their regions.
TAVO_LIST(AsnTopoIfDevMaintenRegionLst, AsnTopoIfDevMaintenRegion);

/// Returns one page of devices with their regions.
class AsnTopoIfDevMaintenRegionLstResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfDevMaintenRegionLstResp);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnTopoIfDevMaintenRegionLst lstDevMaintenRegion;
};

/// Asks to write the project document of some devices to a file. The receiver must vet the name and
/// the path.
class AsnTopoExportProjdocOSSReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoExportProjdocOSSReq);

  ASNULList lstDevID;
  AsnOcts strFileName;
  AsnOcts strPath;
};

}  // namespace tavo

#endif
