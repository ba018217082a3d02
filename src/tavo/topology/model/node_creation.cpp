#include "tavo/topology/model/node_creation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateNodeReq, kCommonModule, -1027,
                     FIELD(strParentSubmapID),
                     FIELD(iDevID),
                     FIELD(oResIDList),
                     FIELD(strNodeType),
                     FIELD(strSymbolType),
                     FIELD(strLabel),
                     FIELD(strDevIPAddr),
                     FIELD(iHwDevFlag),
                     FIELD(oStatus),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(strComment),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iRoleType).tag(1).optional(),
                     FIELD(iDaemoniProcID).tag(2).optional(),
                     FIELD(iRoleDmProcID).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional());

}  // namespace tavo
