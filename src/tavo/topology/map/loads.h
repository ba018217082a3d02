// Loading the map. Each reply may come in several pages, numbered by `iSeqNO`.
#ifndef TAVO_TOPOLOGY_MAP_LOADS_H
#define TAVO_TOPOLOGY_MAP_LOADS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/links.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/registration.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// Asks for submaps. Answered by AsnMapIfLoadSubmapsAck.
class AsnMapIfLoadSubmapsReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadSubmapsReq);

  AsnInt iUserID;
  AsnEnumTopoRecords iRecNum;  ///< Selects the records; it is no count.
  AsnOcts strObjID;
};

/// For AsnMapIfLoadSubmapsAck::oSubmapSet.
TAVO_LIST(AsnMapIfLoadSubmapsAckSeqOf, AsnSubmapTab);

/// Returns one page of submaps.
class AsnMapIfLoadSubmapsAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadSubmapsAck);

  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnMapIfLoadSubmapsAckSeqOf oSubmapSet;
};

/// Asks for nodes, perhaps filtered by column values. Answered by AsnMapIfLoadNodesAck.
class AsnMapIfLoadNodesReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadNodesReq);

  AsnInt iUserID;
  AsnEnumTopoRecords iRecNum;  ///< Selects the records; it is no count.
  AsnOcts strObjID;
  AsnMAPTMKEY2SVAL* lstCol2Val;  ///< Optional.
};

/// For AsnMapIfLoadNodesAck::oNodeSet.
TAVO_LIST(AsnMapIfLoadNodesAckSeqOf, AsnNodeTab);

/// Returns one page of nodes.
class AsnMapIfLoadNodesAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadNodesAck);

  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnMapIfLoadNodesAckSeqOf oNodeSet;
};

/// Asks for links, perhaps filtered by column values. Answered by AsnMapIfLoadLinksAck.
class AsnMapIfLoadLinksReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadLinksReq);

  AsnInt iUserID;
  AsnEnumTopoRecords iRecNum;  ///< Selects the records; it is no count.
  AsnOcts strObjID;
  AsnMAPTMKEY2SVAL* lstCol2Val;  ///< Optional.
};

/// For AsnMapIfLoadLinksAck::oLinkSet.
TAVO_LIST(AsnMapIfLoadLinksAckSeqOf, AsnLinkTab);

/// Returns one page of links and, unlike the other two, a return code.
class AsnMapIfLoadLinksAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadLinksAck);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnMapIfLoadLinksAckSeqOf oLinkSet;
};

/// Returns the links of a device.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnMapIfLoadLinksByDevIDAck, AsnLinkTab);

}  // namespace tavo

#endif
