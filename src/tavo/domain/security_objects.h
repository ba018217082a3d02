// Security objects, and queries of the domain. Module DomainManagerAsn.
#ifndef TAVO_DOMAIN_SECURITY_OBJECTS_H
#define TAVO_DOMAIN_SECURITY_OBJECTS_H

#include "tavo/framework/declare.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/token.h"

namespace tavo {

/// One security object: a type, a class name and an ID.
class AsnSecurityObject : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSecurityObject);

  AsnInt securityObjectType;
  AsnOcts objectClassName;
  AsnOcts objectID;
};

/// The objects that a request is about.
TAVO_LIST(AsnSecurityObjectList, AsnSecurityObject);

/// Carries a list of security objects. The message does not say what is to be done with them.
class AsnBulkSOReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBulkSOReq);

  AsnSMToken* token;
  AsnSecurityObjectList lstSO;
};

/// A reply: one result, and optionally more results after it. No field or name says which
/// request it answers.
class AsnSMSingleRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSMSingleRsp);

  SMResultRsp* result;
  AsnSMResultList* delResult;  ///< Optional.
};

/// A query: a query type and a text argument.
class AsnQuerySOReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQuerySOReq);

  AsnSMToken* token;
  AsnInt queryType;
  AsnOcts param;
};

/// A query: a query type and a condition; on the wire the same as AsnQuerySOReq.
class AsnQueryReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQueryReq);

  AsnSMToken* token;
  AsnInt queryType;
  AsnOcts queryCondition;
};

}  // namespace tavo

#endif
