#include "tavo/topology/ems/maintenance.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnTopoIfDevMaintenRegionReq, kCommonModule, -2670,
                     FIELD(lstDevID).optional());

TAVO_DEFINE_SEQUENCE(AsnTopoIfDevMaintenRegion, kCommonModule, -449,
                     FIELD(iDevID),
                     FIELD(strDevName),
                     FIELD(strMaintenRegionName));

TAVO_DEFINE_LIST(AsnTopoIfDevMaintenRegionLst);

TAVO_DEFINE_SEQUENCE(AsnTopoIfDevMaintenRegionLstResp, kCommonModule, -2672,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(lstDevMaintenRegion));

TAVO_DEFINE_SEQUENCE(AsnTopoExportProjdocOSSReq, kCommonModule, -2681,
                     FIELD(lstDevID),
                     FIELD(strFileName),
                     FIELD(strPath));

}  // namespace tavo
