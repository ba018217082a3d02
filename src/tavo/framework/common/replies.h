// Replies for the requests that have none of their own.
#ifndef TAVO_FRAMEWORK_COMMON_REPLIES_H
#define TAVO_FRAMEWORK_COMMON_REPLIES_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// How one object of a batch fared.
class SingleResult : public AsnType {
 public:
  TAVO_SEQUENCE(SingleResult);

  AsnInt iObjID;
  AsnInt iResult;
};

/// For ResultRsp::paraList.
TAVO_LIST(ResultRspSeqOf, AsnPara);

/// Answers a logged-in user with a result code, and perhaps with parameters.
class ResultRsp : public AsnType {
 public:
  TAVO_SEQUENCE(ResultRsp);

  AsnInt loginUserID;
  AsnInt result;
  ResultRspSeqOf* paraList;  ///< Optional.
};

/// For AsnBatchRsp::lstErrInfo.
TAVO_LIST(AsnBatchRspSeqOf, SingleResult);

/// Answers a batch with a result for the whole and one for each object.
class AsnBatchRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchRsp);

  AsnInt iResult;
  AsnBatchRspSeqOf lstErrInfo;
};

/// Tells how a task that creates a device ended.
class AsnCreatResultRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreatResultRsp);

  AsnOcts strTaskID;
  AsnOcts strDevIP;
  AsnInt iReturnCode;
};

}  // namespace tavo

#endif
