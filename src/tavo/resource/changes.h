// Adding and deleting resources in a batch, and the resource manager's general replies.
#ifndef TAVO_RESOURCE_CHANGES_H
#define TAVO_RESOURCE_CHANGES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// How the named resource fared.
class AsnResourceReturnCode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceReturnCode);

  AsnOcts strResDN;
  AsnInt iReturnCode;
};

/// For AsnResourceResp::lstResult.
TAVO_LIST(AsnResourceRespSeqOf, AsnResourceReturnCode);

/// Answers an operation with a code for the whole and one for each resource.
class AsnResourceResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceResp);

  AsnInt iReturnCode;
  AsnResourceRespSeqOf lstResult;
};

/// Asks to add some resources and delete others in one step.
class AsnResourceBatchReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceBatchReq);

  AsnResourceTreeReq addResList;
  AsnResourceTreeReq delResList;
  AsnInt iSyncAlm;
};

/// Answers with a result, and perhaps with one resource.
class AsnResourceRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceRsp);

  AsnInt result;
  AsnResourceReq* resinfo;  ///< Optional.
};

/// Answers with a result and nothing else.
class AsnResultRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResultRsp);

  AsnInt result;
};

}  // namespace tavo

#endif
