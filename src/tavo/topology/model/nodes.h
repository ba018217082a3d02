// Nodes, which stand for devices on the map.
#ifndef TAVO_TOPOLOGY_MODEL_NODES_H
#define TAVO_TOPOLOGY_MODEL_NODES_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/status.h"

namespace tavo {

/// For AsnNodeTab::iHwDevFlag.
TAVO_INTEGER(AsnNodeTabInt);
/// For AsnNodeTab::iFixFlag.
TAVO_INTEGER(AsnNodeTabInt1);

/// All that the map knows of a node.
class AsnNodeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeTab);

  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
  AsnInt iDevID;
  AsnOcts strSymbolType;
  AsnOcts strNodeType;
  AsnOcts strLabel;
  AsnOcts strDevIP;
  AsnInt iDaemoniProcID;
  AsnNodeTabInt iHwDevFlag;
  AsnNodeTabInt1 iFixFlag;
  AsnTopoStatus oStatus;
  AsnInt iLevel;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnOcts strComment;
  AsnInt* iViewID;               ///< Optional.
  ASNULList* iRoleType;          ///< Optional. A list of roles, not one.
  AsnInt* iUserID;               ///< Optional.
  AsnInt* iRoleDmProcID;         ///< Optional.
  AsnOcts* strNodeAlias;         ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;  ///< Optional.
};

/// Node rows. The list of AsnNodeInfo is AsnNodeList.
TAVO_LIST(AsnNodeInfoList, AsnNodeTab);

/// Names a node and carries those of its attributes that are to change.
class AsnNodeAttr : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeAttr);

  AsnOcts strParentSubmapID;
  AsnOcts strNodeID;
  AsnOcts* strLabel;             ///< Optional.
  AsnOcts* strSymbolType;        ///< Optional.
  AsnInt* iFixFlag;              ///< Optional.
  AsnOcts* strComment;           ///< Optional.
  ASNULList* iRoleType;          ///< Optional. A list of roles, not one.
  AsnOcts* strNodeType;          ///< Optional.
  AsnInt* iViewID;               ///< Optional.
  AsnOcts* strNodeAlias;         ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;  ///< Optional.
};

}  // namespace tavo

#endif
