// A client's queries for alarms and for their function types.
#ifndef TAVO_FAULT_QUERY_CLIENT_QUERIES_H
#define TAVO_FAULT_QUERY_CLIENT_QUERIES_H

#include "tavo/fault/report/errors.h"
#include "tavo/fault/report/to_clients.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A client's query for one of its windows, with a list of indexes. Answered by
/// AsnSvrToCltQryRespStruct.
class AsnCltToSvrSuperaddQryReqStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrSuperaddQryReqStruct);

  AsnInt ulUserID;
  AsnInt ulWinHandle;
  ASNULList lstIndex;
};

/// What the server sends back for a client's alarm query; the alarms come in the form that
/// clients receive.
class AsnSvrToCltQryRespStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltQryRespStruct);

  AsnPekkSError* errMsg;
  AsnInt ulWinHandle;
  AsnInt ulMatchedIndex;
  AsnInt ulItemTotal;
  AsnSvrToCltFaultRptList lstItem;
};

/// Asks for the catalogue of function types. Answered by AsnSvrToCltFuncTypeQryResultStruct.
class AsnCltToSvrFuncTypeQryReqStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrFuncTypeQryReqStruct);

  AsnInt ulUserID;
};

/// Describes a function type of alarms.
class AsnFuncTypeQryResultStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFuncTypeQryResultStruct);

  AsnInt cFuncTypeID;
  AsnOcts strFuncDesc;
};

/// For AsnSvrToCltFuncTypeQryResultStruct::lstAlmFuncTypeQryResultStruct.
TAVO_LIST(AsnSvrToCltFuncTypeQryResultStructSeqOf, AsnFuncTypeQryResultStruct);

/// Returns the catalogue of function types.
class AsnSvrToCltFuncTypeQryResultStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltFuncTypeQryResultStruct);

  AsnPekkSError* errMsg;
  AsnSvrToCltFuncTypeQryResultStructSeqOf lstAlmFuncTypeQryResultStruct;
};

}  // namespace tavo

#endif
