// Querying the fault manager for chosen columns of alarms.
#ifndef TAVO_FAULT_QUERY_COLUMNS_H
#define TAVO_FAULT_QUERY_COLUMNS_H

#include "tavo/fault/query/events.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnOtherToSvrQryAlmOptionalReq::dbFieldNameList.
TAVO_LIST(AsnOtherToSvrQryAlmOptionalReqSeqOf, AsnOcts);

/// Asks for some columns of the alarms that match. Answered by one AsnOtherToSvrQryAlmOptionalRsp
/// or more.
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

/// The chosen columns of one alarm.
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
