// A map client's requests to delete objects. None has a reply of its own.
#ifndef TAVO_TOPOLOGY_MAP_DELETION_H
#define TAVO_TOPOLOGY_MAP_DELETION_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/references.h"

namespace tavo {

/// For AsnMapIfDelSubmapReq::oSubmapSet.
TAVO_LIST(AsnMapIfDelSubmapReqSeqOf, AsnOcts);

/// Asks to delete the submaps with these IDs.
class AsnMapIfDelSubmapReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDelSubmapReq);

  AsnInt iUserID;
  AsnInt iMapFlag;
  AsnInt iDelFlag;
  AsnMapIfDelSubmapReqSeqOf oSubmapSet;
};

/// For AsnMapIfDelNode::oNodeSet.
TAVO_LIST(AsnMapIfDelNodeSeqOf, AsnSimNode);

/// Asks to delete these nodes.
class AsnMapIfDelNode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDelNode);

  AsnInt iUserID;
  AsnMapIfDelNodeSeqOf oNodeSet;
};

/// Asks to delete the links with these IDs, perhaps within one view.
class AsnMapIfDelLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDelLinkReq);

  AsnInt iUserID;
  ASNSTRINGS oLinkSet;
  AsnInt* iViewID;  ///< Optional.
  AsnInt* iMode;    ///< Optional.
};

}  // namespace tavo

#endif
