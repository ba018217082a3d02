#include "tavo/topology/ems/moves.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnTopoIfDelDispLinkFresh, kCommonModule, -164,
                     FIELD(strParentSubmapID),
                     FIELD(strLinkID));

TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf);
TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf1);
TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf2);
TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf3);
TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf4);
TAVO_DEFINE_LIST(AsnTopoIfMoveObjectsSeqOf5);
TAVO_DEFINE_SEQUENCE(AsnTopoIfMoveObjects, kCommonModule, -1435,
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(iUserID),
                     FIELD(oSrcNodeSet),
                     FIELD(oSrcSubmapSet),
                     FIELD(oSrcDispLinkSet),
                     FIELD(oDstNodeSet),
                     FIELD(oDstSubmapSet),
                     FIELD(oDstDispLinkSet),
                     FIELD(oDispLinkStatusSet));

}  // namespace tavo
