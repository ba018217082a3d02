#include "tavo/topology/model/links.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnLinkTabSeqOf);
TAVO_DEFINE_SEQUENCE(AsnLinkTab, kCommonModule, -996,
                     FIELD(iObjID),
                     FIELD(strLinkID),
                     FIELD(strLabel),
                     FIELD(iLinkType),
                     FIELD(oStatus),
                     FIELD(strLeftObjID),
                     FIELD(iLeftObjType),
                     FIELD(strLeftPortID),
                     FIELD(iLeftPortType),
                     FIELD(strRightObjID),
                     FIELD(iRightObjType),
                     FIELD(strRightPortID),
                     FIELD(iRightPortType),
                     FIELD(iAppProcID),
                     FIELD(strComment),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(lstAttr).tag(1).optional(),
                     FIELD(iLineWidth).tag(2).optional(),
                     FIELD(iLineType).tag(3).optional(),
                     FIELD(iDirection).tag(4).optional(),
                     FIELD(iStatusDmPID).tag(5).optional(),
                     FIELD(iLinkClass).tag(6).optional(),
                     FIELD(asnKey2Val).tag(7).optional());

TAVO_DEFINE_LIST(AsnLinkInfoList);

TAVO_DEFINE_SEQUENCE(AsnDispLinkTab, kCommonModule, -985,
                     FIELD(strParentSubmapID),
                     FIELD(strDispLinkID),
                     FIELD(strLabel),
                     FIELD(oStatus),
                     FIELD(strLeftObjID),
                     FIELD(iLeftObjType),
                     FIELD(strRightObjID),
                     FIELD(iRightObjType),
                     FIELD(strComment));

}  // namespace tavo
