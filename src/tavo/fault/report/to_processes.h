// Alarms on their way to the server's other processes.
#ifndef TAVO_FAULT_REPORT_TO_PROCESSES_H
#define TAVO_FAULT_REPORT_TO_PROCESSES_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnSvrToOtherQryRespResultStrc::addiInfoList.
TAVO_LIST(AsnSvrToOtherQryRespResultStrcSeqOf, AsnAddiInfo);

/// An alarm as a query returns it. Its tags are out of order, and peers expect that.
class AsnSvrToOtherQryRespResultStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToOtherQryRespResultStrc);

  AsnInt ulSerialNo;
  AsnInt ulDevSerialNo;
  AsnInt ulNodeType;
  AsnInt ulDevID;
  AsnInt ucDevType;
  AsnInt ulFaultID;
  AsnInt ucSeverity;
  AsnInt ucFunctionType;
  AsnInt ucEventType;
  AsnOcts strName;
  AsnInt ulReasonID;
  AsnOcts strReason;
  AsnOcts strRepair;
  AsnOcts strMeaning;
  AsnInt* ucFaultFlag;  ///< Optional.
  AsnPekkSDateTimeStrc* faultTime;
  AsnPekkSDateTimeStrc* ackTime;    ///< Optional.
  AsnPekkSDateTimeStrc* clearTime;  ///< Optional.
  AsnInt neZone;
  AsnOcts* strAckUserName;  ///< Optional.
  AsnOcts strLocation;
  AsnOcts* strFdn;  ///< Optional.
  AsnOcts strPara;
  AsnOcts strDetail;
  AsnSvrToOtherQryRespResultStrcSeqOf* addiInfoList;  ///< Optional.
  AsnInt rootCauseAlarmIndication;
};

/// The alarms in one frame of a query's answer.
TAVO_LIST(AsnSvrToOtherQryRespResultList, AsnSvrToOtherQryRespResultStrc);

/// Reports the status of an alarm, and who acknowledged it when.
class AsnSvrToOtherFaultStatusRpt : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToOtherFaultStatusRpt);

  AsnInt ulSerialNo;
  AsnInt ulStatus;
  AsnPekkSDateTimeStrc* ackTime;  ///< Optional.
  AsnOcts* strAckUserName;        ///< Optional.
};

/// Several status reports.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnSvrToOtherFaultStatusList, AsnSvrToOtherFaultStatusRpt);

}  // namespace tavo

#endif
