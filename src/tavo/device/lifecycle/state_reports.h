// Short reports on the state of a device.
#ifndef TAVO_DEVICE_LIFECYCLE_STATE_REPORTS_H
#define TAVO_DEVICE_LIFECYCLE_STATE_REPORTS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Reports the state that a resource is now in.
class AsnDevStateUpdata : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevStateUpdata);

  AsnOcts resDN;
  AsnInt iState;
};

/// Reports the management state that a device is now in.
class AsnTopoUpdateDevMamageState : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoUpdateDevMamageState);

  AsnInt* iUserID;  ///< Optional.
  AsnInt iDevID;
  AsnOcts* strNodeID;  ///< Optional.
  AsnInt iEmState;
};

/// Reports in what way a device has changed.
class AsnEmsIfDevChangeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDevChangeReq);

  AsnInt iDevID;
  AsnInt iDevChangeType;
};

}  // namespace tavo

#endif
