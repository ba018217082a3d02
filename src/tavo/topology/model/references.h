// Naming the objects on the map, and placing them.
#ifndef TAVO_TOPOLOGY_MODEL_REFERENCES_H
#define TAVO_TOPOLOGY_MODEL_REFERENCES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Names a submap.
class AsnSubmapID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapID);

  AsnOcts strSubmapID;
};

/// Names several submaps.
TAVO_LIST(AsnSubmapIDList, AsnSubmapID);

/// Names a node within its submap.
class AsnNodeIDTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeIDTab);

  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
};

/// Names several nodes.
TAVO_LIST(AsnNodeIDTabList, AsnNodeIDTab);

/// Names a node in deletions and moves; on the wire the same as AsnNodeIDTab.
class AsnSimNode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSimNode);

  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
};

/// Names a link, perhaps within a view.
class AsnLinkID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkID);

  AsnOcts strLinkID;
  AsnInt* iViewID;  ///< Optional.
};

/// Where a submap is drawn.
class AsnSubmapPos : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapPos);

  AsnOcts strSubmapID;
  AsnInt iPosX;
  AsnInt iPosY;
};

/// Where a node is drawn.
class AsnNodePos : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodePos);

  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
  AsnInt iPosX;
  AsnInt iPosY;
};

}  // namespace tavo

#endif
