// The objects that rights are granted on, and queries of the domain. Module DomainManagerAsn.
#ifndef TAVO_DOMAIN_SECURITY_OBJECTS_H
#define TAVO_DOMAIN_SECURITY_OBJECTS_H

#include "tavo/framework/declare.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// Identifies an object that security management guards.
class AsnSecurityObject : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSecurityObject);

  AsnInt securityObjectType;
  AsnOcts objectClassName;
  AsnOcts objectID;
};

/// The objects that a request is about.
TAVO_LIST(AsnSecurityObjectList, AsnSecurityObject);

/// Hands over several security objects. What to do with them is agreed outside the message.
class AsnBulkSOReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBulkSOReq);

  AsnSMToken* token;
  AsnSecurityObjectList lstSO;
};

/// Answers with the outcome for the whole, and perhaps one for each object.
class AsnSMSingleRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMSingleRsp);

  SMResultRsp* result;
  AsnSMResultList* delResult;  ///< Optional.
};

/// Asks for security objects.
class AsnQuerySOReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQuerySOReq);

  AsnSMToken* token;
  AsnInt queryType;
  AsnOcts param;
};

/// Asks a question of the domain; on the wire the same as AsnQuerySOReq.
class AsnQueryReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQueryReq);

  AsnSMToken* token;
  AsnInt queryType;
  AsnOcts queryCondition;
};

}  // namespace tavo

#endif
