// Two settings of the fault manager: its synchronisation switches and its event level.
#ifndef TAVO_FAULT_TRAP_SWITCHES_H
#define TAVO_FAULT_TRAP_SWITCHES_H

#include "tavo/fault/report/errors.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Asks how the two switches stand. Answered by AsnToFaultDmQryAlmSyncResultStruct.
class AsnToFaultDmQryAlmSyncStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnToFaultDmQryAlmSyncStruct);

  AsnInt uUserID;
};

/// Returns how the two switches stand.
class AsnToFaultDmQryAlmSyncResultStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnToFaultDmQryAlmSyncResultStruct);

  AsnPekkSError* errMsg;
  AsnInt ucInterruptSynFlag;
  AsnInt ucRestartSynFlag;
};

/// Asks to set both switches.
class AsnToFaultDmSetAlmSyncStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnToFaultDmSetAlmSyncStruct);

  AsnInt ulUserID;
  AsnInt ucInterruptSynFlag;
  AsnInt ucRestartSynFlag;
};

/// Asks for the event level. Answered by AsnToFaultDmQryAlmEventLevelRsp.
class AsnToFaultDmQryAlmEventLevelReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnToFaultDmQryAlmEventLevelReq);

  AsnInt uUserID;
};

/// Returns the event level.
class AsnToFaultDmQryAlmEventLevelRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnToFaultDmQryAlmEventLevelRsp);

  AsnPekkSError* errMsg;
  AsnInt ucLevelNum;
};

}  // namespace tavo

#endif
