// Queries for resources, and the resources found.
#ifndef TAVO_RESOURCE_QUERIES_H
#define TAVO_RESOURCE_QUERIES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// Asks for the resources of a type that are related to the named ones.
class AsnLogicQueryRelatedResReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLogicQueryRelatedResReq);

  AsnResDNList aResDN;
  AsnInt maintype;
  AsnInt* subtype;  ///< Optional.
};

/// For AsnBatchLogicResourceReq::aResInfo.
TAVO_LIST(AsnBatchLogicResourceReqSeqOf, AsnResourceReq);

/// Carries a batch of resources, each as an AsnResourceReq record.
class AsnBatchLogicResourceReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchLogicResourceReq);

  AsnBatchLogicResourceReqSeqOf aResInfo;
};

/// For AsnBatchGetResInfoReq::lstAttrID.
TAVO_LIST(AsnBatchGetResInfoReqSeqOf, AsnInt);

/// Asks for chosen attributes of the named resources. Answered by AsnBatchGetResInfoRsp.
class AsnBatchGetResInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchGetResInfoReq);

  AsnResDNList lstResDN;
  AsnBatchGetResInfoReqSeqOf lstAttrID;
};

/// For AsnGetResourceSonsRsp::reslist.
TAVO_LIST(AsnGetResourceSonsRspSeqOf, AsnRelativeResource);

/// Returns the children of a resource.
class AsnGetResourceSonsRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetResourceSonsRsp);

  AsnInt result;
  AsnGetResourceSonsRspSeqOf* reslist;  ///< Optional.
};

/// For AsnGetSpecifyResourceRsp::reslist.
TAVO_LIST(AsnGetSpecifyResourceRspSeqOf, AsnDistinguishedResource);

/// Returns the identities of the resources asked for.
class AsnGetSpecifyResourceRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetSpecifyResourceRsp);

  AsnInt result;
  AsnGetSpecifyResourceRspSeqOf* reslist;  ///< Optional.
};

/// For AsnSearchResourceRsp::reslist.
TAVO_LIST(AsnSearchResourceRspSeqOf, AsnDistinguishedResource);

/// Returns the identities that match a search.
class AsnSearchResourceRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSearchResourceRsp);

  AsnInt result;
  AsnSearchResourceRspSeqOf* reslist;  ///< Optional.
};

/// For AsnLogicQueryResourceRsp::resList.
TAVO_LIST(AsnLogicQueryResourceRspSeqOf, AsnResourceReq);

/// Returns what a logical query found, with attributes.
class AsnLogicQueryResourceRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLogicQueryResourceRsp);

  AsnInt result;
  AsnLogicQueryResourceRspSeqOf* resList;  ///< Optional.
};

/// For AsnBatchGetResInfoRsp::resinfo.
TAVO_LIST(AsnBatchGetResInfoRspSeqOf, AsnResourceTabEx);

/// Returns attribute rows of the resources asked for.
class AsnBatchGetResInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchGetResInfoRsp);

  AsnInt result;
  AsnBatchGetResInfoRspSeqOf* resinfo;  ///< Optional.
};

/// For AsnNBIfQueryResourceAttrByMainTypeRsp::resList.
TAVO_LIST(AsnNBIfQueryResourceAttrByMainTypeRspSeqOf, AsnResourceReq);

/// Returns the resources of a main type, with attributes.
class AsnNBIfQueryResourceAttrByMainTypeRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNBIfQueryResourceAttrByMainTypeRsp);

  AsnInt result;
  AsnNBIfQueryResourceAttrByMainTypeRspSeqOf* resList;  ///< Optional.
};

}  // namespace tavo

#endif
