// A map client's requests for new objects. None has a reply of its own.
#ifndef TAVO_TOPOLOGY_MAP_CREATION_H
#define TAVO_TOPOLOGY_MAP_CREATION_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/links.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/references.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// For AsnMapIfCreateSubmapReq::oSubmapIDSet.
TAVO_LIST(AsnMapIfCreateSubmapReqSeqOf, AsnOcts);
/// For AsnMapIfCreateSubmapReq::oNodeIDSet.
TAVO_LIST(AsnMapIfCreateSubmapReqSeqOf1, AsnNodeIDTab);

/// Asks for a submap, naming the submaps and nodes that go with it. Both lists are sent even when
/// empty.
class AsnMapIfCreateSubmapReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCreateSubmapReq);

  AsnInt iUserID;
  AsnSubmapTab* oSubmap;
  AsnMapIfCreateSubmapReqSeqOf oSubmapIDSet;
  AsnMapIfCreateSubmapReqSeqOf1 oNodeIDSet;
  AsnOcts* strSecurityDescriptor;  ///< Optional.
};

/// Asks to create submaps from rows that have their IDs.
class AsnMapIfCreateSubmapByIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCreateSubmapByIDReq);

  AsnInt iUserID;
  AsnInt iFlag;
  AsnSubmapInfoList oSubmap;  ///< A list of rows, not one.
};

/// Asks to create nodes from rows that have their IDs.
class AsnMapIfCreateNodeByIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCreateNodeByIDReq);

  AsnInt iUserID;
  AsnInt iFlag;
  AsnNodeInfoList oNode;  ///< A list of rows, not one.
};

/// Asks to create links from rows that have their IDs.
class AsnMapIfCreateLinkByIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCreateLinkByIDReq);

  AsnInt iUserID;
  AsnInt iFlag;
  AsnLinkInfoList oLink;  ///< A list of rows, not one.
};

}  // namespace tavo

#endif
