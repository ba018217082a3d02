// Searching the map.
#ifndef TAVO_TOPOLOGY_MAP_SEARCH_H
#define TAVO_TOPOLOGY_MAP_SEARCH_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// For AsnSearchNode::iMatch.
TAVO_INTEGER(AsnSearchNodeInt);

/// What a node must match: label, IP address or MAC address.
class AsnSearchNode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSearchNode);

  AsnSearchNodeInt iMatch;
  AsnOcts* strLabel;   ///< Optional.
  AsnOcts* strDevIP;   ///< Optional.
  AsnOcts* strDevMAC;  ///< Optional.
  AsnInt* iCase;       ///< Optional.
};

/// For AsnSearchSubmap::iMatch.
TAVO_INTEGER(AsnSearchSubmapInt);

/// What a submap must match. It travels alone.
class AsnSearchSubmap : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSearchSubmap);

  AsnSearchSubmapInt iMatch;
  AsnOcts* strLabel;  ///< Optional.
};

/// Asks for the nodes that match. Answered by AsnMapIfSearchNodeAck.
class AsnMapIfSearchNodeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSearchNodeReq);

  AsnInt iUserID;
  AsnSearchNode* oSearchNode;
};

/// Returns one page of the nodes and containers found.
class AsnMapIfSearchNodeAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSearchNodeAck);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnNodeInfoList oNodeTabSet;
  AsnSubmapInfoList oContainerTabSet;  ///< Holds whole submap rows.
};

}  // namespace tavo

#endif
