#include "tavo/topology/model/nodes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnNodeTabInt);
TAVO_DEFINE_NUMBER(AsnNodeTabInt1);
TAVO_DEFINE_SEQUENCE(AsnNodeTab, kCommonModule, -968,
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
                     FIELD(strComment),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(iRoleType).tag(1).optional(),
                     FIELD(iUserID).tag(2).optional(),
                     FIELD(iRoleDmProcID).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional(),
                     FIELD(asnKey2Val).tag(5).optional());

TAVO_DEFINE_LIST(AsnNodeInfoList);

TAVO_DEFINE_SEQUENCE(AsnNodeAttr, kCommonModule, -481,
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(strSymbolType).tag(1).optional(),
                     FIELD(iFixFlag).tag(2).optional(),
                     FIELD(strComment).tag(3).optional(),
                     FIELD(iRoleType).tag(4).optional(),
                     FIELD(strNodeType).tag(5).optional(),
                     FIELD(iViewID).tag(6).optional(),
                     FIELD(strNodeAlias).tag(7).optional(),
                     FIELD(asnKey2Val).tag(8).optional());

}  // namespace tavo
