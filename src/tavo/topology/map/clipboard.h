// Copying and cutting objects. No request here has a reply of its own.
#ifndef TAVO_TOPOLOGY_MAP_CLIPBOARD_H
#define TAVO_TOPOLOGY_MAP_CLIPBOARD_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/references.h"

namespace tavo {

/// For AsnMapIfCopyObjectReq::oSubmapIDSet.
TAVO_LIST(AsnMapIfCopyObjectReqSeqOf, AsnOcts);
/// For AsnMapIfCopyObjectReq::oNodeIDSet.
TAVO_LIST(AsnMapIfCopyObjectReqSeqOf1, AsnNodeIDTab);

/// Asks to copy submaps and nodes.
class AsnMapIfCopyObjectReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCopyObjectReq);

  AsnInt iUserID;
  AsnOcts strParentSubmapID;
  AsnMapIfCopyObjectReqSeqOf oSubmapIDSet;
  AsnMapIfCopyObjectReqSeqOf1 oNodeIDSet;
};

/// For AsnMapIfCutObjectReq::strSubmapIDSet.
TAVO_LIST(AsnMapIfCutObjectReqSeqOf, AsnOcts);
/// For AsnMapIfCutObjectReq::oNodeIDTabSet.
TAVO_LIST(AsnMapIfCutObjectReqSeqOf1, AsnNodeIDTab);

/// Asks to cut submaps and nodes; on the wire the same as AsnMapIfCopyObjectReq.
class AsnMapIfCutObjectReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCutObjectReq);

  AsnInt iUserID;
  AsnOcts strParentSubmapID;
  AsnMapIfCutObjectReqSeqOf strSubmapIDSet;  ///< A list of IDs, not one string.
  AsnMapIfCutObjectReqSeqOf1 oNodeIDTabSet;
};

/// Asks to copy submaps, nodes and links from a view into a submap.
class AsnMapIfCopyObjectReqEx : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCopyObjectReqEx);

  AsnInt iUserID;
  AsnInt iSrcViewID;
  AsnOcts strDstSubmapID;
  ASNSTRINGS lstSubmapID;
  AsnNodeIDTabList lstNodeID;
  ASNSTRINGS lstLinkID;
};

}  // namespace tavo

#endif
