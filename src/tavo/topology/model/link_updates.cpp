#include "tavo/topology/model/link_updates.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnLinkAttr, kCommonModule, -143,
                     FIELD(strLinkID),
                     FIELD(strLeftObjID),
                     FIELD(iLeftObjType),
                     FIELD(strRightObjID),
                     FIELD(iRightObjType),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(strComment).tag(1).optional(),
                     FIELD(iViewID).tag(2).optional(),
                     FIELD(iLineWidth).tag(3).optional(),
                     FIELD(iLineType).tag(4).optional(),
                     FIELD(iDirection).tag(5).optional(),
                     FIELD(iStatusDmPID).tag(6).optional());

TAVO_DEFINE_SEQUENCE(AsnLinkProperty, kCommonModule, -185,
                     FIELD(strLinkID),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(strLeftPortID).tag(1).optional(),
                     FIELD(iLeftPortType).tag(2).optional(),
                     FIELD(strRightPortID).tag(3).optional(),
                     FIELD(iRightPortType).tag(4).optional(),
                     FIELD(iLineWidth).tag(5).optional(),
                     FIELD(iLineType).tag(6).optional(),
                     FIELD(iDirection).tag(7).optional(),
                     FIELD(iStatusDmPID).tag(8).optional(),
                     FIELD(iAppProcID).tag(9).optional(),
                     FIELD(strComment).tag(10).optional(),
                     FIELD(iViewID).tag(11).optional());

TAVO_DEFINE_LIST(AsnLinkPropertyList);

TAVO_DEFINE_NUMBER(AsnLinkPortInt);
TAVO_DEFINE_SEQUENCE(AsnLinkPort, kCommonModule, -485,
                     FIELD(strLinkID),
                     FIELD(iLeftOrRightNode),
                     FIELD(strObjID),
                     FIELD(strPortID));

}  // namespace tavo
