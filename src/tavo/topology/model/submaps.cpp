/*
 * Describes to the codec how a submap's row is encoded, together with the facets that may hang
 * from it and the message that changes its attributes. A full row starts with fourteen required
 * fields, and its optional ones follow under context tags. The facets are sequences nested in the
 * row, and the container in turn nests a whole node row and a status vector.
 */
#include "tavo/topology/model/submaps.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSubnetTab, kCommonModule, -122,
                     FIELD(strSubnetIP),
                     FIELD(strSubnetMask));

TAVO_DEFINE_SEQUENCE(AsnShelfTab, kCommonModule, -126,
                     FIELD(iCount));

// The main node is a pointer in the class but is not optional here, so a container has to have one
// before it is encoded.
TAVO_DEFINE_SEQUENCE(AsnContainerTab, kCommonModule, -1209,
                     FIELD(oMainNodeTab),
                     FIELD(iDevID),
                     FIELD(oStatus),
                     FIELD(strAlias).tag(0).optional());

TAVO_DEFINE_NUMBER(AsnSubmapTabInt);
TAVO_DEFINE_NUMBER(AsnSubmapTabInt1);
// The tags keep optional fields of one type apart: iViewID and iUserID are both integers, and a
// row with just one of them shows which by tag 3 or 4.
TAVO_DEFINE_SEQUENCE(AsnSubmapTab, kCommonModule, -1276,
                     FIELD(strParentSubmapID),
                     FIELD(strSubmapID),
                     FIELD(strLabel),
                     FIELD(strSymbolType),
                     FIELD(iSubmapType),
                     FIELD(iLayoutType),
                     FIELD(iFixFlag),
                     FIELD(oStatus),
                     FIELD(iLevel),
                     FIELD(iAppProcID),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(strBackground),
                     FIELD(strComment),
                     FIELD(oSubnet).tag(0).optional(),
                     FIELD(oContainer).tag(1).optional(),
                     FIELD(oShelf).tag(2).optional(),
                     FIELD(iViewID).tag(3).optional(),
                     FIELD(iUserID).tag(4).optional(),
                     FIELD(strProductFDN).tag(5).optional(),
                     FIELD(strParentFDN).tag(6).optional(),
                     FIELD(asnKey2Val).tag(7).optional());

TAVO_DEFINE_LIST(AsnSubmapInfoList);

// Only the ID is required. An attribute that is not to change is left out, and the tags 0 to 6
// tell which ones came.
TAVO_DEFINE_SEQUENCE(AsnSubmapAttr, kCommonModule, -140,
                     FIELD(strSubmapID),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(strSymbolType).tag(1).optional(),
                     FIELD(iLayoutType).tag(2).optional(),
                     FIELD(iFixFlag).tag(3).optional(),
                     FIELD(strBackground).tag(4).optional(),
                     FIELD(strComment).tag(5).optional(),
                     FIELD(strAlias).tag(6).optional());

}  // namespace tavo
