// Reloading the set of monitored processes.
#ifndef TAVO_OPERATIONS_PROCESS_RELOAD_H
#define TAVO_OPERATIONS_PROCESS_RELOAD_H

#include "tavo/framework/declare.h"
#include "tavo/operations/monitoring.h"

namespace tavo {

/// Asks the monitor to reload. Answered by AsnMoniReloadProcessRsp.
class AsnMoniReloadProcessReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniReloadProcessReq);

  AsnOcts strUserID;
  AsnInt reloadReqSequenceNo;
};

/// For AsnMoniReloadProcessRsp::reloadProcessList.
TAVO_LIST(AsnMoniReloadProcessRspSeqOf, AsnMoniOneSvrProcInfo);
/// For AsnMoniReloadProcessRsp::serverList.
TAVO_LIST(AsnMoniReloadProcessRspSeqOf1, AsnMoniResult);

/// Returns the processes reloaded, and how each server fared.
class AsnMoniReloadProcessRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniReloadProcessRsp);

  AsnInt reloadResult;
  AsnMoniReloadProcessRspSeqOf reloadProcessList;
  AsnMoniReloadProcessRspSeqOf1 serverList;
};

/// For AsnMoniChangedProcessAck::addProcessList.
TAVO_LIST(AsnMoniChangedProcessAckSeqOf, AsnMoniOneSvrProcInfo);
/// For AsnMoniChangedProcessAck::removeProcessList.
TAVO_LIST(AsnMoniChangedProcessAckSeqOf1, AsnMoniOneSvrProcInfo);
/// For AsnMoniChangedProcessAck::changeProcessList.
TAVO_LIST(AsnMoniChangedProcessAckSeqOf2, AsnMoniOneSvrProcInfo);
/// For AsnMoniChangedProcessAck::serverList.
TAVO_LIST(AsnMoniChangedProcessAckSeqOf3, AsnMoniResult);

/// Reports the processes that have come, gone or changed.
class AsnMoniChangedProcessAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniChangedProcessAck);

  AsnInt reloadResult;
  AsnMoniChangedProcessAckSeqOf addProcessList;
  AsnMoniChangedProcessAckSeqOf1 removeProcessList;
  AsnMoniChangedProcessAckSeqOf2 changeProcessList;
  AsnMoniChangedProcessAckSeqOf3 serverList;
};

}  // namespace tavo

#endif
