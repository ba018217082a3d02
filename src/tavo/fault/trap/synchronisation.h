// Bringing the fault manager's alarms in line with those of the devices.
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

/// Returns the outcome, with serial numbers of alarms.
class AsnRecoverSyncRspStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRecoverSyncRspStrc);

  AsnInt ulErrorCode;
  AsnRecoverSyncRspStrcSeqOf lSerialNos;
};

/// Has the element-management side fetch the alarms of these devices anew.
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

/// A client asks to synchronise the alarms of objects on the map.
class AsnTavoCltToSvrExecAlmSyncStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoCltToSvrExecAlmSyncStruct);

  AsnInt uUserID;
  AsnTavoCltToSvrExecAlmSyncStructSeqOf lstTopoOID;
};

}  // namespace tavo

#endif
