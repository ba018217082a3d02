// The element-management side's requests about nodes.
#ifndef TAVO_TOPOLOGY_EMS_NODES_H
#define TAVO_TOPOLOGY_EMS_NODES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/views.h"

namespace tavo {

/// Asks to delete the node of a resource, perhaps within one view.
class AsnEmsIfDelNodeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDelNodeReq);

  AsnDistinguishedResource* oResIDList;  ///< One resource, not a list.
  AsnInt* iViewID;                       ///< Optional.
};

/// Asks to take nodes out of views.
class AsnEmsIfDelNodeInViewReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDelNodeInViewReq);

  AsnNodeInViewList lstNodeInView;
};

/// For AsnEmsIfGetNodeByDevIDReq::aDevIDSet.
TAVO_LIST(AsnEmsIfGetNodeByDevIDReqSeqOf, AsnInt);

/// Asks which nodes show these devices. Answered by AsnEmsIfGetNodeByDevIDAck.
class AsnEmsIfGetNodeByDevIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetNodeByDevIDReq);

  AsnEmsIfGetNodeByDevIDReqSeqOf aDevIDSet;
  AsnInt* iViewID;  ///< Optional.
};

/// For AsnEmsIfGetNodeByDevIDAck::oNodeTabSet.
TAVO_LIST(AsnEmsIfGetNodeByDevIDAckSeqOf, AsnNodeTab);

/// Returns one page of the nodes found.
class AsnEmsIfGetNodeByDevIDAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetNodeByDevIDAck);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnEmsIfGetNodeByDevIDAckSeqOf oNodeTabSet;
};

/// How a node fared in a view.
class AsnNodeReturnCode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeReturnCode);

  AsnOcts strNodeID;
  AsnInt iViewID;
  AsnInt iReturnCode;
};

/// For AsnNodeResp::lstResult.
TAVO_LIST(AsnNodeRespSeqOf, AsnNodeReturnCode);

/// Answers with a code for the whole and one for each node.
class AsnNodeResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeResp);

  AsnInt iReturnCode;
  AsnNodeRespSeqOf lstResult;
};

}  // namespace tavo

#endif
