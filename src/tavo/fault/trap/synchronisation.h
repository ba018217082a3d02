// Starting and answering the fault manager's alarm synchronisations, and two time ranges.
#ifndef TAVO_FAULT_TRAP_SYNCHRONISATION_H
#define TAVO_FAULT_TRAP_SYNCHRONISATION_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A span of time. Either end may be absent; what that means is up to the receiver.
class ASNTimeRange : public AsnType {
 public:
  TAVO_SEQUENCE(ASNTimeRange);

  AsnPekkSDateTimeStrc* startTime;  ///< Optional.
  AsnPekkSDateTimeStrc* endTime;    ///< Optional.
};

/// A span of time with both ends given. It travels alone.
class AsnFaultTimeRange : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultTimeRange);

  AsnPekkSDateTimeStrc* beginTime;
  AsnPekkSDateTimeStrc* endTime;
};

/// For AsnManuRecoverSyncReqStrc::addiInfoList.
TAVO_LIST(AsnManuRecoverSyncReqStrcSeqOf, AsnAddiInfo);

/// Asks to synchronise the manual recovery of one alarm. Going by the names, AsnRecoverSyncRspStrc
/// answers it.
class AsnManuRecoverSyncReqStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnManuRecoverSyncReqStrc);

  AsnInt lSerialNo;
  AsnInt sFaultID;
  AsnInt lNodeType;
  AsnInt cDevType;
  AsnInt lDevSerialNo;
  AsnInt cHaveDevSerialNo;
  AsnOcts strFdn;
  AsnOcts strPara;
  AsnManuRecoverSyncReqStrcSeqOf addiInfoList;
  AsnOcts* strEndUserName;  ///< Optional.
  AsnInt* lEndTime;         ///< Optional.
  AsnInt* lAlmGroupID;      ///< Optional.
};

/// Several such requests.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnManuRecoverSyncReqList, AsnManuRecoverSyncReqStrc);

/// For AsnRecoverSyncRspStrc::lSerialNos.
TAVO_LIST(AsnRecoverSyncRspStrcSeqOf, AsnInt);

/// By its name, the reply to AsnManuRecoverSyncReqStrc: an error code and the serial numbers.
class AsnRecoverSyncRspStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRecoverSyncRspStrc);

  AsnInt ulErrorCode;
  AsnRecoverSyncRspStrcSeqOf lSerialNos;
};

/// Sent by the fault manager to have the element-management side bring the alarms of some
/// devices up to date, optionally only over a time range.
class AsnFaultToEmsSynDevAlarmStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultToEmsSynDevAlarmStrc);

  ASNULList ulDevIDLst;
  AsnInt ucSynType;
  AsnInt ucSynKind;
  ASNTimeRange* synTimeRange;  ///< Optional.
};

/// Several such requests.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnFaultToEmsSynDevAlarmLst, AsnFaultToEmsSynDevAlarmStrc);

/// For AsnTavoCltToSvrExecAlmSyncStruct::lstTopoOID.
TAVO_LIST(AsnTavoCltToSvrExecAlmSyncStructSeqOf, AsnOcts);

/// A client asks the server to synchronise the alarms of topology objects.
class AsnTavoCltToSvrExecAlmSyncStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoCltToSvrExecAlmSyncStruct);

  AsnInt uUserID;
  AsnTavoCltToSvrExecAlmSyncStructSeqOf lstTopoOID;
};

}  // namespace tavo

#endif
