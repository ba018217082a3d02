// The message about a move of nodes, submaps and display links to another place on the map.
#ifndef TAVO_TOPOLOGY_EMS_MOVES_H
#define TAVO_TOPOLOGY_EMS_MOVES_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/links.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/references.h"
#include "tavo/topology/model/status.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// Names a display link at the place that it leaves.
class AsnTopoIfDelDispLinkFresh : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfDelDispLinkFresh);

  AsnOcts strParentSubmapID;
  AsnOcts strLinkID;
};

/// For AsnTopoIfMoveObjects::oSrcNodeSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf, AsnSimNode);
/// For AsnTopoIfMoveObjects::oSrcSubmapSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf1, AsnOcts);
/// For AsnTopoIfMoveObjects::oSrcDispLinkSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf2, AsnTopoIfDelDispLinkFresh);
/// For AsnTopoIfMoveObjects::oDstNodeSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf3, AsnNodeTab);
/// For AsnTopoIfMoveObjects::oDstSubmapSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf4, AsnSubmapTab);
/// For AsnTopoIfMoveObjects::oDstDispLinkSet.
TAVO_LIST(AsnTopoIfMoveObjectsSeqOf5, AsnDispLinkTab);

/// A move of objects: references to them at the source, and their rows at the destination.
class AsnTopoIfMoveObjects : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfMoveObjects);

  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnInt iUserID;
  AsnTopoIfMoveObjectsSeqOf oSrcNodeSet;
  AsnTopoIfMoveObjectsSeqOf1 oSrcSubmapSet;
  AsnTopoIfMoveObjectsSeqOf2 oSrcDispLinkSet;
  AsnTopoIfMoveObjectsSeqOf3 oDstNodeSet;
  AsnTopoIfMoveObjectsSeqOf4 oDstSubmapSet;
  AsnTopoIfMoveObjectsSeqOf5 oDstDispLinkSet;
  AsnTopoStatusInfoReq oDispLinkStatusSet;
};

}  // namespace tavo

#endif
