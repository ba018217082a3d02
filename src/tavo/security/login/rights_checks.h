// Checking rights. Four numbers identify a right; their names suggest a command (`cmdid`) on an
// object (`oid`) of a type (`otid`) and subtype (`ostid`).
#ifndef TAVO_SECURITY_LOGIN_RIGHTS_CHECKS_H
#define TAVO_SECURITY_LOGIN_RIGHTS_CHECKS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A right, naming no user.
class AsnZoltRight : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltRight);

  AsnInt otid;
  AsnInt ostid;
  AsnInt oid;
  AsnInt cmdid;
};

/// A right, with a user given by ID.
class AsnSMRightInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMRightInfo);

  AsnInt userid;
  AsnInt otid;
  AsnInt ostid;
  AsnInt oid;
  AsnInt cmdid;
};

/// A right, with a user given by name.
class AsnSMUserRightInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMUserRightInfo);

  AsnOcts username;
  AsnInt otid;
  AsnInt ostid;
  AsnInt oid;
  AsnInt cmdid;
};

/// For AsnZoltRightCheckReq::rightList.
TAVO_LIST(AsnZoltRightCheckReqSeqOf, AsnZoltRight);

/// A rights check request whose token is a plain string. Answered by AsnZoltRightCheckRsp.
class AsnZoltRightCheckReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltRightCheckReq);

  AsnOcts token;                         ///< Secret. The bare string, not an AsnSMToken.
  AsnZoltRightCheckReqSeqOf* rightList;  ///< Optional.
};

/// For AsnZoltRightCheckRsp::rightList.
TAVO_LIST(AsnZoltRightCheckRspSeqOf, AsnInt);

/// Carries a result, then a list of numbers. Whether these match the rights asked about, one for
/// one, is not fixed.
class AsnZoltRightCheckRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltRightCheckRsp);

  AsnInt result;
  AsnZoltRightCheckRspSeqOf rightList;  ///< Holds numbers, not rights.
};

/// For AsnSMRightCheckReq::rightList.
TAVO_LIST(AsnSMRightCheckReqSeqOf, AsnSMRightInfo);

/// Asks whether users, given by ID, hold rights. Answered by AsnSMRightCheckRsp.
class AsnSMRightCheckReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMRightCheckReq);

  AsnSMRightCheckReqSeqOf rightList;
};

/// Returns one result for the check.
class AsnSMRightCheckRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMRightCheckRsp);

  AsnInt result;
};

/// For AsnSMUserRightCheckReq::rightList.
TAVO_LIST(AsnSMUserRightCheckReqSeqOf, AsnSMUserRightInfo);

/// Asks whether users, given by name, hold rights.
class AsnSMUserRightCheckReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMUserRightCheckReq);

  AsnSMUserRightCheckReqSeqOf rightList;
};

}  // namespace tavo

#endif
