// Who is asking, and whom a request is about.
#ifndef TAVO_SECURITY_USERS_TOKEN_H
#define TAVO_SECURITY_USERS_TOKEN_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Proves who sends a token-style request. AsnSMLoginRsp hands it out.
class AsnSMToken : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMToken);

  AsnInt userID;
  AsnInt sessionID;
  AsnOcts strToken;  ///< Secret.
};

/// Names a user both ways, by ID and by name.
class SMUser : public AsnType {
 public:
  TAVO_SEQUENCE(SMUser);

  AsnInt userID;
  AsnOcts strUserName;
};

}  // namespace tavo

#endif
