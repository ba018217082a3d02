// Alarms on their way into the fault manager.
#ifndef TAVO_FAULT_REPORT_INCOMING_H
#define TAVO_FAULT_REPORT_INCOMING_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Identifies an alarm during a synchronisation, in two parts.
class AsnSyncIndex : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSyncIndex);

  AsnInt hIndex;
  AsnInt lIndex;
};

/// The indexes of several alarms.
TAVO_LIST(AsnSyncIndexList, AsnSyncIndex);

/// For AsnOtherToSvrFaultRptStrc::addiInfoList.
TAVO_LIST(AsnOtherToSvrFaultRptStrcSeqOf, AsnAddiInfo);

/// An alarm as another process raises it.
class AsnOtherToSvrFaultRptStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToSvrFaultRptStrc);

  AsnInt lDevSerialNo;
  AsnInt lNodeType;
  AsnInt lAlarmGroupID;
  AsnInt cFaultClass;
  AsnInt cFaultLevel;
  AsnInt cFaultFunction;
  AsnInt sFaultID;
  AsnInt sReasonID;
  AsnPekkSDateTimeStrc* faultDateTm;
  AsnOcts strFdn;
  AsnOcts strPara;
  AsnOcts strDetail;
  AsnOcts strDevIP;
  AsnInt cFaultFlag;
  AsnOtherToSvrFaultRptStrcSeqOf* addiInfoList;  ///< Optional.
  AsnInt* lUseThisDefFlag;                       ///< Optional.
  AsnSyncIndex* syncIndex;                       ///< Optional.
  AsnOcts* strAckUserName;                       ///< Optional.
  AsnOcts* strClearUserName;                     ///< Optional.
};

/// The alarms that are related to a root alarm.
TAVO_LIST(AsnOtherToSvrFaultRptList, AsnOtherToSvrFaultRptStrc);

/// Raises an alarm along with those related to it. Answered by AsnSvrFaultToOtherAckRsp.
class AsnOtherToSvrFaultRpt : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToSvrFaultRpt);

  AsnOtherToSvrFaultRptStrc* rootAlarm;
  AsnOtherToSvrFaultRptList* relaAlarm;  ///< Optional.
};

/// Several alarm reports.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnOtherToSvrFaultRptReqList, AsnOtherToSvrFaultRpt);

/// Tells how far the fault manager has got, and which alarms it has taken.
class AsnSvrFaultToOtherAckRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrFaultToOtherAckRsp);

  AsnInt processStatus;
  AsnInt processPercent;
  AsnSyncIndexList* sucAlmSynIdxLst;  ///< Optional.
};

}  // namespace tavo

#endif
