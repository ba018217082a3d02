/*
 * Binds the members of the reference and position types to their places in the encoded sequence.
 * The codec tells untagged fields apart by order alone: swapping strParentSubmapID and strNodeID,
 * both octet strings, would still decode but exchange their values.
 */
#include "tavo/topology/model/references.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSubmapID, kCommonModule, -276,
                     FIELD(strSubmapID));

TAVO_DEFINE_LIST(AsnSubmapIDList);

TAVO_DEFINE_SEQUENCE(AsnNodeIDTab, kCommonModule, -272,
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID));

TAVO_DEFINE_LIST(AsnNodeIDTabList);

TAVO_DEFINE_SEQUENCE(AsnSimNode, kCommonModule, -172,
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID));

// The view may be absent, so it carries context tag 0, by which a decoder knows it from whatever
// follows.
TAVO_DEFINE_SEQUENCE(AsnLinkID, kCommonModule, -303,
                     FIELD(strLinkID),
                     FIELD(iViewID).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnSubmapPos, kCommonModule, -129,
                     FIELD(strSubmapID),
                     FIELD(iPosX),
                     FIELD(iPosY));

TAVO_DEFINE_SEQUENCE(AsnNodePos, kCommonModule, -134,
                     FIELD(strParentSubmapID),
                     FIELD(strNodeID),
                     FIELD(iPosX),
                     FIELD(iPosY));

}  // namespace tavo
