// How a managed resource is named, and how it relates to others.
#ifndef TAVO_RESOURCE_IDENTITY_H
#define TAVO_RESOURCE_IDENTITY_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Resources by their distinguished names.
TAVO_LIST(AsnResDNList, AsnOcts);

/// Ties its owner to other resources, given by name.
class AsnRelation : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRelation);

  AsnInt iRelation;
  AsnInt iDepend;
  AsnResDNList aResDN;
};

/// For AsnDistinguishedResource::aResRelation.
TAVO_LIST(AsnDistinguishedResourceSeqOf, AsnRelation);

/// Identifies a resource to any service. Only the distinguished name is required.
class AsnDistinguishedResource : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDistinguishedResource);

  AsnOcts resDN;
  AsnOcts* label;                               ///< Optional.
  AsnInt* maintype;                             ///< Optional.
  AsnInt* subtype;                              ///< Optional.
  AsnInt* iResNumber;                           ///< Optional.
  AsnOcts* wholeLabel;                          ///< Optional.
  AsnDistinguishedResourceSeqOf* aResRelation;  ///< Optional.
};

/// A child resource: an AsnDistinguishedResource less the whole label and the relations.
class AsnRelativeResource : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRelativeResource);

  AsnOcts resDN;
  AsnOcts* label;      ///< Optional.
  AsnInt* maintype;    ///< Optional.
  AsnInt* subtype;     ///< Optional.
  AsnInt* iResNumber;  ///< Optional.
};

}  // namespace tavo

#endif
