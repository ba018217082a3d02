// Changes to a link, and the ends of a link.
#ifndef TAVO_TOPOLOGY_MODEL_LINK_UPDATES_H
#define TAVO_TOPOLOGY_MODEL_LINK_UPDATES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Names a link with its two ends, and carries the attributes that are to change.
class AsnLinkAttr : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkAttr);

  AsnOcts strLinkID;
  AsnOcts strLeftObjID;
  AsnInt iLeftObjType;
  AsnOcts strRightObjID;
  AsnInt iRightObjType;
  AsnOcts* strLabel;     ///< Optional.
  AsnOcts* strComment;   ///< Optional.
  AsnInt* iViewID;       ///< Optional.
  AsnInt* iLineWidth;    ///< Optional.
  AsnInt* iLineType;     ///< Optional.
  AsnInt* iDirection;    ///< Optional.
  AsnInt* iStatusDmPID;  ///< Optional.
};

/// Names a link by ID alone, and carries the properties that are to change.
class AsnLinkProperty : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkProperty);

  AsnOcts strLinkID;
  AsnOcts* strLabel;        ///< Optional.
  AsnOcts* strLeftPortID;   ///< Optional.
  AsnInt* iLeftPortType;    ///< Optional.
  AsnOcts* strRightPortID;  ///< Optional.
  AsnInt* iRightPortType;   ///< Optional.
  AsnInt* iLineWidth;       ///< Optional.
  AsnInt* iLineType;        ///< Optional.
  AsnInt* iDirection;       ///< Optional.
  AsnInt* iStatusDmPID;     ///< Optional.
  AsnInt* iAppProcID;       ///< Optional.
  AsnOcts* strComment;      ///< Optional.
  AsnInt* iViewID;          ///< Optional.
};

/// Changes to several links.
TAVO_LIST(AsnLinkPropertyList, AsnLinkProperty);

/// For AsnLinkPort::iLeftOrRightNode.
TAVO_INTEGER(AsnLinkPortInt);

/// The object and port at the left or the right end of a link.
class AsnLinkPort : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkPort);

  AsnOcts strLinkID;
  AsnLinkPortInt iLeftOrRightNode;
  AsnOcts strObjID;
  AsnOcts strPortID;
};

}  // namespace tavo

#endif
