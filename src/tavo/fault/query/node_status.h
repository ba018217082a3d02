// The alarm status of nodes, for the topology and element-management sides.
#ifndef TAVO_FAULT_QUERY_NODE_STATUS_H
#define TAVO_FAULT_QUERY_NODE_STATUS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// The levels of a node's unacknowledged and of its uncleared alarms.
class AsnPekkNodeStatusStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkNodeStatusStrc);

  AsnOcts resDN;
  AsnInt cNoAckAlmLevel;
  AsnInt cNoRecoverAlmLevel;
};

/// The status of several nodes.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnPekkSvrToEMSNodeStatusList, AsnPekkNodeStatusStrc);

/// The topology service asks to refresh the status of the named resources.
class AsnTopoToPekkSRefreshStatusStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoToPekkSRefreshStatusStrc);

  AsnResDNList lstResDN;
  AsnInt iLevel;
  ASNULList iMainType;  ///< A list of types, not one.
};

/// For AsnEMSToPekkSRefreshStatusStrc::lstResOID.
TAVO_LIST(AsnEMSToPekkSRefreshStatusStrcSeqOf, AsnDistinguishedResource);

/// The element-management side asks for the status of resources. Answered by one
/// AsnPekkSvrToEMSRespStatusStrc or more.
class AsnEMSToPekkSRefreshStatusStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEMSToPekkSRefreshStatusStrc);

  AsnEMSToPekkSRefreshStatusStrcSeqOf lstResOID;
  AsnInt* iLevel;  ///< Optional.
};

/// For AsnPekkSvrToEMSRespStatusStrc::oNodeStatusList.
TAVO_LIST(AsnPekkSvrToEMSRespStatusStrcSeqOf, AsnPekkNodeStatusStrc);

/// Returns one numbered frame of node statuses.
class AsnPekkSvrToEMSRespStatusStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSvrToEMSRespStatusStrc);

  AsnInt ulFrameTotal;
  AsnInt ulFrameNo;
  AsnPekkSvrToEMSRespStatusStrcSeqOf oNodeStatusList;
};

}  // namespace tavo

#endif
