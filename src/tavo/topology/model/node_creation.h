// The node that is created along with a device.
#ifndef TAVO_TOPOLOGY_MODEL_NODE_CREATION_H
#define TAVO_TOPOLOGY_MODEL_NODE_CREATION_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"
#include "tavo/topology/model/status.h"

namespace tavo {

/// Describes a node to be put on the map for a new device. Despite the name, a record that the
/// requests to create a device hold. It differs from the node row in more than the missing ID: its
/// fields, their order and their tags are its own.
class AsnEmsIfCreateNodeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateNodeReq);

  AsnOcts strParentSubmapID;
  AsnInt iDevID;
  AsnDistinguishedResource* oResIDList;  ///< One resource, not a list.
  AsnOcts strNodeType;
  AsnOcts strSymbolType;
  AsnOcts strLabel;
  AsnOcts strDevIPAddr;
  AsnInt iHwDevFlag;
  AsnTopoStatus oStatus;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnOcts strComment;
  AsnInt* iViewID;         ///< Optional.
  ASNULList* iRoleType;    ///< Optional. A list of roles, not one.
  AsnInt* iDaemoniProcID;  ///< Optional.
  AsnInt* iRoleDmProcID;   ///< Optional.
  AsnOcts* strNodeAlias;   ///< Optional.
};

}  // namespace tavo

#endif
