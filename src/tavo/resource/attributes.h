// Loading the type catalogues; reading and changing resource attributes.
#ifndef TAVO_RESOURCE_ATTRIBUTES_H
#define TAVO_RESOURCE_ATTRIBUTES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/catalogue.h"
#include "tavo/resource/identity.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// Asks for all main types. Answered by AsnResIfLoadResMainTypesAck.
class AsnResIfLoadResMainTypesReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfLoadResMainTypesReq);

  AsnInt iUserID;
};

/// For AsnResIfLoadResMainTypesAck::aResMainTypeTab.
TAVO_LIST(AsnResIfLoadResMainTypesAckSeqOf, AsnResMainTypeTab);

/// Returns the catalogue of main types.
class AsnResIfLoadResMainTypesAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfLoadResMainTypesAck);

  AsnInt iReturnCode;
  AsnResIfLoadResMainTypesAckSeqOf aResMainTypeTab;
};

/// Asks for all subtypes. Answered by AsnResIfLoadResSubTypesAck.
class AsnResIfLoadResSubTypesReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfLoadResSubTypesReq);

  AsnInt iUserID;
};

/// For AsnResIfLoadResSubTypesAck::aResSubTypeTab.
TAVO_LIST(AsnResIfLoadResSubTypesAckSeqOf, AsnResSubTypeTab);

/// Returns the catalogue of subtypes.
class AsnResIfLoadResSubTypesAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfLoadResSubTypesAck);

  AsnInt iReturnCode;
  AsnResIfLoadResSubTypesAckSeqOf aResSubTypeTab;
};

/// For AsnResIfLoadResAttrAck::aResourceTab.
TAVO_LIST(AsnResIfLoadResAttrAckSeqOf, AsnResourceTabEx);

/// Returns resources with their attributes and maintenance contacts.
class AsnResIfLoadResAttrAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfLoadResAttrAck);

  AsnInt iReturnCode;
  AsnResIfLoadResAttrAckSeqOf aResourceTab;  ///< Holds the extended rows.
};

/// For AsnResIfModifyResAttrReq::aResourceTab.
TAVO_LIST(AsnResIfModifyResAttrReqSeqOf, AsnResourceTab);

/// Asks to give resources new attribute values.
class AsnResIfModifyResAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfModifyResAttrReq);

  AsnInt iUserID;
  AsnResIfModifyResAttrReqSeqOf aResourceTab;
};

/// For AsnResIfNotifyModResAttrReq::aResourceTab.
TAVO_LIST(AsnResIfNotifyModResAttrReqSeqOf, AsnResourceTab);

/// Announces the rows whose attributes have changed.
class AsnResIfNotifyModResAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfNotifyModResAttrReq);

  AsnResIfNotifyModResAttrReqSeqOf aResourceTab;
};

/// For AsnResIfQueryResByAttrReq::aResAttrIDRet.
TAVO_LIST(AsnResIfQueryResByAttrReqSeqOf, AsnInt);
/// For AsnResIfQueryResByAttrReq::aResSubTypeID.
TAVO_LIST(AsnResIfQueryResByAttrReqSeqOf1, AsnInt);
/// For AsnResIfQueryResByAttrReq::aResAttrTab.
TAVO_LIST(AsnResIfQueryResByAttrReqSeqOf2, AsnResAttrTab);

/// Queries resources of one main type. It may add lists of attribute IDs, subtype IDs and attribute
/// values; what each list selects is not fixed.
class AsnResIfQueryResByAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfQueryResByAttrReq);

  AsnInt iUserID;
  AsnInt iResMainTypeID;
  AsnResIfQueryResByAttrReqSeqOf* aResAttrIDRet;   ///< Optional.
  AsnResIfQueryResByAttrReqSeqOf1* aResSubTypeID;  ///< Optional.
  AsnResIfQueryResByAttrReqSeqOf2* aResAttrTab;    ///< Optional.
};

/// Asks for every attribute of the named resources.
class AsnResIfQueryAllResAttrByResIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResIfQueryAllResAttrByResIDReq);

  AsnInt iUserID;
  AsnResDNList aResDN;
  AsnInt* iFlag;  ///< Optional.
};

}  // namespace tavo

#endif
