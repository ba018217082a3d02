// The status of the objects on the map.
#ifndef TAVO_TOPOLOGY_MODEL_STATUS_H
#define TAVO_TOPOLOGY_MODEL_STATUS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// One entry of a status vector.
class AsnSeviceState : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSeviceState);

  AsnInt iStatus;
  AsnInt iStatusMask;
  AsnInt iPos;
};

/// The status vector that every object on the map has.
TAVO_LIST(AsnTopoStatus, AsnSeviceState);

/// Says which object a status vector belongs to.
class AsnTopoStatusInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoStatusInfo);

  AsnOcts strObjID;
  AsnTopoStatus oStatus;
};

/// The status of several objects. Despite the name, a list.
TAVO_LIST(AsnTopoStatusInfoReq, AsnTopoStatusInfo);

}  // namespace tavo

#endif
