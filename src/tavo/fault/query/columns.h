// A query for alarms whose answer comes as rows of named column values.
#ifndef TAVO_FAULT_QUERY_COLUMNS_H
#define TAVO_FAULT_QUERY_COLUMNS_H

#include "tavo/fault/query/events.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnOtherToSvrQryAlmOptionalReq::dbFieldNameList.
TAVO_LIST(AsnOtherToSvrQryAlmOptionalReqSeqOf, AsnOcts);

/// A query for alarms, with an optional condition and an optional list of database field names.
/// Answered by AsnOtherToSvrQryAlmOptionalRsp, in numbered frames.
class AsnOtherToSvrQryAlmOptionalReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToSvrQryAlmOptionalReq);

  AsnOtherToSvrQryAlmEventReq* queryConditon;            ///< Optional.
  AsnOtherToSvrQryAlmOptionalReqSeqOf* dbFieldNameList;  ///< Optional.
};

/// One cell of a row. Its two values are optional, each regardless of the other.
class AsnColumnValue : public AsnType {
 public:
  TAVO_SEQUENCE(AsnColumnValue);

  AsnOcts strColumnName;
  AsnInt* intValue;   ///< Optional.
  AsnOcts* strValue;  ///< Optional.
};

/// For AsnOptionQryRespStrc::lstColumnValue.
TAVO_LIST(AsnOptionQryRespStrcSeqOf, AsnColumnValue);

/// One result row: a serial number with its column values.
class AsnOptionQryRespStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOptionQryRespStrc);

  AsnInt lSerialNo;
  AsnOptionQryRespStrcSeqOf lstColumnValue;
};

/// The rows in one frame of the answer.
TAVO_LIST(AsnOptionQryRespList, AsnOptionQryRespStrc);

/// Returns one numbered frame of rows.
class AsnOtherToSvrQryAlmOptionalRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToSvrQryAlmOptionalRsp);

  AsnInt ucResult;
  AsnInt ucTypeFlag;
  AsnInt ucTblTypeFlag;
  AsnInt ucTotolFrame;
  AsnInt ucCurFrame;
  AsnOptionQryRespList qryResult;
};

}  // namespace tavo

#endif
