// Turning a node into a container and back. Neither request has a reply of its own.
#ifndef TAVO_TOPOLOGY_EMS_CONTAINERS_H
#define TAVO_TOPOLOGY_EMS_CONTAINERS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Asks to turn a node into a container of some type.
class AsnEmsIfSetContainerReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfSetContainerReq);

  AsnOcts strNodeID;
  AsnInt iContainerTypeID;
  AsnInt* iViewID;           ///< Optional.
  AsnOcts* strDstNodeID;     ///< Optional.
  AsnOcts* strDstNodeLabel;  ///< Optional.
  AsnOcts* strNodeAlias;     ///< Optional.
};

/// Asks to turn a container back into a node.
class AsnEmsIfCancelContainerReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCancelContainerReq);

  AsnOcts strNodeID;
  AsnInt* iViewID;           ///< Optional.
  AsnOcts* strDstNodeID;     ///< Optional.
  AsnOcts* strDstNodeLabel;  ///< Optional.
  AsnOcts* strNodeAlias;     ///< Optional.
};

}  // namespace tavo

#endif
