// Counting alarms.
#ifndef TAVO_FAULT_QUERY_COUNTS_H
#define TAVO_FAULT_QUERY_COUNTS_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// For AsnGetAlarmCountReq::lstTopoOID.
TAVO_LIST(AsnGetAlarmCountReqSeqOf, AsnDistinguishedResource);
/// For AsnGetAlarmCountReq::addiInfoList.
TAVO_LIST(AsnGetAlarmCountReqSeqOf1, AsnAddiInfo);

/// Asks how many alarms match. Answered by AsnGetAlarmCountRsp.
class AsnGetAlarmCountReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetAlarmCountReq);

  AsnInt ucTypeFlag;
  ASNUCList* lstSeverity;      ///< Optional.
  ASNUCList* lstFunctionType;  ///< Optional.
  ASNUCList* lstEventType;     ///< Optional.
  ASNUCList* lstStatus;        ///< Optional.
  AsnPekkSDateTimeStrc* occurBeginTm;
  AsnPekkSDateTimeStrc* occurEndTm;
  AsnPekkSDateTimeStrc* recoverBeginTm;  ///< Optional.
  AsnPekkSDateTimeStrc* recoverEndTm;    ///< Optional.
  AsnGetAlarmCountReqSeqOf lstTopoOID;
  AsnInt* resTypeFlag;                      ///< Optional.
  AsnInt* rCorflag;                         ///< Optional.
  AsnGetAlarmCountReqSeqOf1* addiInfoList;  ///< Optional.
};

/// Pairs an alarm ID with the ID of its alarm group.
class AsnAlarmIDGroupID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAlarmIDGroupID);

  AsnInt lAlarmID;
  AsnInt lAlarmGroupID;
};

/// Several alarm IDs with their group IDs.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnAlarmIDGroupIDList, AsnAlarmIDGroupID);

/// One count: the alarm ID and group ID counted, and the number.
class AsnAlarmCountStruc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAlarmCountStruc);

  AsnAlarmIDGroupID* alarmID;
  AsnInt ulCount;
};

/// For AsnGetAlarmCountRsp::detail.
TAVO_LIST(AsnGetAlarmCountRspSeqOf, AsnAlarmCountStruc);

/// The count reply: an error code, an overall figure and per-alarm counts keyed by alarm and
/// group ID. Nothing says how the overall figure relates to the per-alarm ones.
class AsnGetAlarmCountRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetAlarmCountRsp);

  AsnInt ulErrorCode;
  AsnInt totalCount;
  AsnGetAlarmCountRspSeqOf detail;
};

}  // namespace tavo

#endif
