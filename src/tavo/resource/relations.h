// Reading and setting the relations between resources; changing attributes in a batch.
#ifndef TAVO_RESOURCE_RELATIONS_H
#define TAVO_RESOURCE_RELATIONS_H

#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// Asks what a resource is related to. Answered by AsnGetResRelationResResp.
class AsnGetResRelationResReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetResRelationResReq);

  AsnOcts strResDN;
  AsnInt* iRelation;  ///< Optional.
  AsnInt* iDepend;    ///< Optional.
};

/// For AsnGetResRelationResResp::lstRes.
TAVO_LIST(AsnGetResRelationResRespSeqOf, AsnResourceReq);

/// Returns the related resources with their attributes.
class AsnGetResRelationResResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetResRelationResResp);

  AsnInt iReturnCode;
  AsnGetResRelationResRespSeqOf lstRes;
};

/// For AsnSetResRelationReq::lstRes.
TAVO_LIST(AsnSetResRelationReqSeqOf, AsnDistinguishedResource);

/// Asks to store the relations that each of the given identities carries.
class AsnSetResRelationReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSetResRelationReq);

  AsnInt iUserID;
  AsnSetResRelationReqSeqOf lstRes;
};

/// For AsnBatchModAttr::aResInfo.
TAVO_LIST(AsnBatchModAttrSeqOf, AsnResourceReq);

/// Asks to change the attributes of several resources.
class AsnBatchModAttr : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchModAttr);

  AsnInt iUserID;
  AsnBatchModAttrSeqOf aResInfo;
};

}  // namespace tavo

#endif
