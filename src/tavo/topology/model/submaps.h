// Submaps, which hold nodes and further submaps.
#ifndef TAVO_TOPOLOGY_MODEL_SUBMAPS_H
#define TAVO_TOPOLOGY_MODEL_SUBMAPS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/nodes.h"
#include "tavo/topology/model/status.h"

namespace tavo {

/// What a submap has in addition if it is a subnet.
class AsnSubnetTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubnetTab);

  AsnOcts strSubnetIP;
  AsnOcts strSubnetMask;
};

/// What a submap has in addition if it is a shelf.
class AsnShelfTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfTab);

  AsnInt iCount;
};

/// What a submap has in addition if it is a container: above all its main node.
class AsnContainerTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnContainerTab);

  AsnNodeTab* oMainNodeTab;
  AsnInt iDevID;
  AsnTopoStatus oStatus;
  AsnOcts* strAlias;  ///< Optional.
};

/// For AsnSubmapTab::iLayoutType.
TAVO_INTEGER(AsnSubmapTabInt);
/// For AsnSubmapTab::iFixFlag.
TAVO_INTEGER(AsnSubmapTabInt1);

/// One submap's row: its ID and its parent's, label, types, status, position and more, then
/// optional fields. It may carry any mix of the subnet, container and shelf facets, or none.
class AsnSubmapTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapTab);

  AsnOcts strParentSubmapID;
  AsnOcts strSubmapID;
  AsnOcts strLabel;
  AsnOcts strSymbolType;
  AsnInt iSubmapType;
  AsnSubmapTabInt iLayoutType;
  AsnSubmapTabInt1 iFixFlag;
  AsnTopoStatus oStatus;
  AsnInt iLevel;
  AsnInt iAppProcID;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnOcts strBackground;
  AsnOcts strComment;
  AsnSubnetTab* oSubnet;         ///< Optional.
  AsnContainerTab* oContainer;   ///< Optional.
  AsnShelfTab* oShelf;           ///< Optional.
  AsnInt* iViewID;               ///< Optional.
  AsnInt* iUserID;               ///< Optional.
  AsnOcts* strProductFDN;        ///< Optional.
  AsnOcts* strParentFDN;         ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;  ///< Optional.
};

/// Submap rows.
TAVO_LIST(AsnSubmapInfoList, AsnSubmapTab);

/// Names a submap and carries those of its attributes that are to change.
class AsnSubmapAttr : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapAttr);

  AsnOcts strSubmapID;
  AsnOcts* strLabel;       ///< Optional.
  AsnOcts* strSymbolType;  ///< Optional.
  AsnInt* iLayoutType;     ///< Optional.
  AsnInt* iFixFlag;        ///< Optional.
  AsnOcts* strBackground;  ///< Optional.
  AsnOcts* strComment;     ///< Optional.
  AsnOcts* strAlias;       ///< Optional.
};

}  // namespace tavo

#endif
