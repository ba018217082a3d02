#include "tavo/topology/ems/synchronisation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnNodeInfoInt);
TAVO_DEFINE_NUMBER(AsnNodeInfoInt1);
TAVO_DEFINE_SEQUENCE(AsnNodeInfo, kCommonModule, -948,
                     FIELD(iUserID),
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID),
                     FIELD(iDevID),
                     FIELD(strSymbolType),
                     FIELD(strNodeType),
                     FIELD(strLabel),
                     FIELD(strDevIP),
                     FIELD(iDaemoniProcID),
                     FIELD(iHwDevFlag),
                     FIELD(iFixFlag),
                     FIELD(oStatus),
                     FIELD(iLevel),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(strComment),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iRoleType).tag(1).optional(),
                     FIELD(iRoleDmProcID).tag(2).optional(),
                     FIELD(oDevInfo).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional());

TAVO_DEFINE_LIST(AsnNodeList);

TAVO_DEFINE_SEQUENCE(AsnEmsIfSyncTopoDataReq, kCommonModule, -1367,
                     FIELD(strRootSubmapID),
                     FIELD(iSyncType),
                     FIELD(lstSubmapInfo),
                     FIELD(lstDeviceInfo),
                     FIELD(lstDelDevID).optional());

}  // namespace tavo
