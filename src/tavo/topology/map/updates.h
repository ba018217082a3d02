// A map client's requests to change attributes. None has a reply of its own.
#ifndef TAVO_TOPOLOGY_MAP_UPDATES_H
#define TAVO_TOPOLOGY_MAP_UPDATES_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/link_updates.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// For AsnMapIfUpdateSubmapReq::oSubmapSet.
TAVO_LIST(AsnMapIfUpdateSubmapReqSeqOf, AsnSubmapAttr);

/// Asks to change submaps.
class AsnMapIfUpdateSubmapReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateSubmapReq);

  AsnInt iUserID;
  AsnMapIfUpdateSubmapReqSeqOf oSubmapSet;
};

/// For AsnMapIfUpdateNodeReq::oNodeSet.
TAVO_LIST(AsnMapIfUpdateNodeReqSeqOf, AsnNodeAttr);

/// Asks to change nodes.
class AsnMapIfUpdateNodeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateNodeReq);

  AsnInt iUserID;
  AsnMapIfUpdateNodeReqSeqOf oNodeSet;
};

/// For AsnMapIfUpdateLinkReq::oLinkSet.
TAVO_LIST(AsnMapIfUpdateLinkReqSeqOf, AsnLinkAttr);

/// Asks to change links, each named with its two ends.
class AsnMapIfUpdateLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateLinkReq);

  AsnInt iUserID;
  AsnMapIfUpdateLinkReqSeqOf oLinkSet;
};

/// Asks to change links, each named by ID alone.
class AsnMapIfUpdateLinkPropertyReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfUpdateLinkPropertyReq);

  AsnInt iUserID;
  AsnLinkPropertyList lstLink;
};

}  // namespace tavo

#endif
