// Links between the objects on the map.
#ifndef TAVO_TOPOLOGY_MODEL_LINKS_H
#define TAVO_TOPOLOGY_MODEL_LINKS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/topology/model/registration.h"
#include "tavo/topology/model/status.h"

namespace tavo {

/// For AsnLinkTab::lstAttr.
TAVO_LIST(AsnLinkTabSeqOf, AsnTopoObjAttrTab);

/// All that the map knows of a link, with the object and port at each end.
class AsnLinkTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkTab);

  AsnInt iObjID;
  AsnOcts strLinkID;
  AsnOcts strLabel;
  AsnInt iLinkType;
  AsnTopoStatus oStatus;
  AsnOcts strLeftObjID;
  AsnInt iLeftObjType;
  AsnOcts strLeftPortID;
  AsnInt iLeftPortType;
  AsnOcts strRightObjID;
  AsnInt iRightObjType;
  AsnOcts strRightPortID;
  AsnInt iRightPortType;
  AsnInt iAppProcID;
  AsnOcts strComment;
  AsnInt* iViewID;               ///< Optional.
  AsnLinkTabSeqOf* lstAttr;      ///< Optional.
  AsnInt* iLineWidth;            ///< Optional.
  AsnInt* iLineType;             ///< Optional.
  AsnInt* iDirection;            ///< Optional.
  AsnInt* iStatusDmPID;          ///< Optional.
  AsnInt* iLinkClass;            ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;  ///< Optional.
};

/// Link rows.
TAVO_LIST(AsnLinkInfoList, AsnLinkTab);

/// A line that a submap shows between two objects. It has no ports.
class AsnDispLinkTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDispLinkTab);

  AsnOcts strParentSubmapID;
  AsnOcts strDispLinkID;
  AsnOcts strLabel;
  AsnTopoStatus oStatus;
  AsnOcts strLeftObjID;
  AsnInt iLeftObjType;
  AsnOcts strRightObjID;
  AsnInt iRightObjType;
  AsnOcts strComment;
};

}  // namespace tavo

#endif
