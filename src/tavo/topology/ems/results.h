// General replies to operations on the objects of the map.
#ifndef TAVO_TOPOLOGY_EMS_RESULTS_H
#define TAVO_TOPOLOGY_EMS_RESULTS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// How one object fared, as the topology service reports it.
class AsnTopoObjectOperResult : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoObjectOperResult);

  AsnInt iTopoObjType;
  AsnInt iErrorCode;
  AsnOcts* strObjectID;        ///< Optional.
  AsnOcts* strObjectParentID;  ///< Optional.
  AsnInt* iView;               ///< Optional.
  AsnOcts* strObjectName;      ///< Optional.
};

/// For AsnTopoObjOperRsp::lstObjResult.
TAVO_LIST(AsnTopoObjOperRspSeqOf, AsnTopoObjectOperResult);

/// Answers with a code for the whole and a result for each object.
class AsnTopoObjOperRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoObjOperRsp);

  AsnInt iReturnCode;
  AsnTopoObjOperRspSeqOf lstObjResult;
};

/// For AsnTopoCommonBatchRsp::lstSubmapResult.
TAVO_LIST(AsnTopoCommonBatchRspSeqOf, AsnTopoObjectOperResult);
/// For AsnTopoCommonBatchRsp::lstNodeResult.
TAVO_LIST(AsnTopoCommonBatchRspSeqOf1, AsnTopoObjectOperResult);
/// For AsnTopoCommonBatchRsp::lstLinkResult.
TAVO_LIST(AsnTopoCommonBatchRspSeqOf2, AsnTopoObjectOperResult);

/// Answers a batch with the results for submaps, nodes and links kept apart.
class AsnTopoCommonBatchRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoCommonBatchRsp);

  AsnInt iReturnCode;
  AsnTopoCommonBatchRspSeqOf lstSubmapResult;
  AsnTopoCommonBatchRspSeqOf1 lstNodeResult;
  AsnTopoCommonBatchRspSeqOf2 lstLinkResult;
  AsnOcts* strReserve;  ///< Optional.
};

/// How one object fared, as the element-management side reports it.
class AsnEmsObjRet : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsObjRet);

  AsnOcts strObjID;
  AsnOcts strParentObjID;
  AsnInt iRet;
  AsnOcts* strErrInfo;  ///< Optional.
};

/// How several objects fared.
TAVO_LIST(AsnEmsLstObjRet, AsnEmsObjRet);

/// The element-management side's answer, with a return for each object.
class AsnEmsObjResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsObjResp);

  AsnInt iReturnCode;
  AsnEmsLstObjRet lstRet;
};

/// Answers with a code, and with as much detail as there is.
class AsnTopoRespMsg : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoRespMsg);

  AsnInt iReturnCode;
  AsnOcts* strReserveID;    ///< Optional.
  AsnOcts* strErrInfo;      ///< Optional.
  AsnEmsLstObjRet* lstRet;  ///< Optional.
};

}  // namespace tavo

#endif
