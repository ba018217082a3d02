// Where objects stand on the map, and in what role. No request here has a reply of its own.
#ifndef TAVO_TOPOLOGY_MAP_PLACEMENT_H
#define TAVO_TOPOLOGY_MAP_PLACEMENT_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/references.h"

namespace tavo {

/// For AsnMapIfUpdateSubmapPosReq::aSubmapSet.
TAVO_LIST(AsnMapIfUpdateSubmapPosReqSeqOf, AsnSubmapPos);
/// For AsnMapIfUpdateSubmapPosReq::aNodeSet.
TAVO_LIST(AsnMapIfUpdateSubmapPosReqSeqOf1, AsnNodePos);

/// Asks to draw submaps and nodes elsewhere.
class AsnMapIfUpdateSubmapPosReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateSubmapPosReq);

  AsnInt iUserID;
  AsnMapIfUpdateSubmapPosReqSeqOf aSubmapSet;
  AsnMapIfUpdateSubmapPosReqSeqOf1 aNodeSet;
};

/// Asks to give a node these roles.
class AsnMapIfUpdateNodeRoleReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateNodeRoleReq);

  AsnInt iUserID;
  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
  AsnOcts iViewID;      ///< A string, not a number.
  ASNULList* oRoleLst;  ///< Optional.
};

/// Asks to turn a node into a container.
class AsnMapIfSetContainerReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSetContainerReq);

  AsnInt iUserID;
  AsnInt iContainerTypeID;
  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
};

}  // namespace tavo

#endif
