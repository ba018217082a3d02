// Whether sessions still exist. Module UserManagerAsn.
#ifndef TAVO_SECURITY_LOGIN_SESSION_CHECKS_H
#define TAVO_SECURITY_LOGIN_SESSION_CHECKS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A session and the verdict on it.
class AsnIsUserSessionExist : public AsnType {
 public:
  TAVO_SEQUENCE(AsnIsUserSessionExist);

  AsnInt userID;
  AsnInt sessionID;
  AsnInt result;
};

/// The sessions of one check.
TAVO_LIST(AsnIsUserSessionExistList, AsnIsUserSessionExist);

/// Returns a verdict for each session, and a result for the whole.
class AsnIsUserSessionExistRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnIsUserSessionExistRsp);

  AsnIsUserSessionExistList sessionList;
  AsnInt result;
};

}  // namespace tavo

#endif
