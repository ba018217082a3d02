// Announcements of changes to the map.
#ifndef TAVO_TOPOLOGY_MODEL_NOTIFICATIONS_H
#define TAVO_TOPOLOGY_MODEL_NOTIFICATIONS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// A user has created a submap.
class AsnNotifySubmapCreate : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifySubmapCreate);

  AsnInt iUserID;
  AsnOcts strParentSubmapID;
  AsnOcts strSubmapID;
};

/// A submap is gone; its last row may come along.
class AsnNotifySubmapDelete : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifySubmapDelete);

  AsnOcts strSubmapID;
  AsnSubmapTab* oSubmap;  ///< Optional.
};

/// A submap has moved, and so has a new ID.
class AsnNotifySubmapMove : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifySubmapMove);

  AsnOcts strOldSubmapID;
  AsnOcts strNewSubmapID;
};

/// For AsnNotifyNodeMove::lstDevID.
TAVO_LIST(AsnNotifyNodeMoveSeqOf, AsnInt);

/// The nodes of some devices have moved to another submap.
class AsnNotifyNodeMove : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifyNodeMove);

  AsnOcts strSrcSubmap;
  AsnOcts strDstSubmap;
  AsnNotifyNodeMoveSeqOf lstDevID;
};

}  // namespace tavo

#endif
