// Filling a view.
#ifndef TAVO_TOPOLOGY_MAP_VIEW_CONTENT_H
#define TAVO_TOPOLOGY_MAP_VIEW_CONTENT_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/references.h"
#include "tavo/topology/model/views.h"

namespace tavo {

/// For AsnConfigDataForViewReq::lstLinkID.
TAVO_LIST(AsnConfigDataForViewReqSeqOf, AsnLinkID);
/// For AsnConfigDataForViewReq::lstAsnTreeNode.
TAVO_LIST(AsnConfigDataForViewReqSeqOf1, AsnTreeNode);

/// Asks to put links and trees of submaps into a view. It has no reply of its own.
class AsnConfigDataForViewReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnConfigDataForViewReq);

  AsnInt iUserID;
  AsnInt iDstViewID;
  AsnConfigDataForViewReqSeqOf lstLinkID;
  AsnConfigDataForViewReqSeqOf1* lstAsnTreeNode;  ///< Optional.
};

}  // namespace tavo

#endif
