// The alarms that a user has selected in a client's window.
#ifndef TAVO_FAULT_QUERY_SELECTION_H
#define TAVO_FAULT_QUERY_SELECTION_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A run of alarms, as selected with the Shift key.
class AsnPekkSShiftChooseFault : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSShiftChooseFault);

  AsnInt lBeginSerialNo;
  AsnInt lBeginOrderNo;
  AsnInt lEndSerialNo;
  AsnInt lEndOrderNo;
};

/// A single alarm, as picked with the Ctrl key.
class AsnPekkSCtrlChooseFault : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSCtrlChooseFault);

  AsnInt lSerialNo;
  AsnInt lDevSerialNo;
  AsnOcts strFdn;
};

/// For AsnPekkSCtrlShiftChooseFault::shiftChooseFault.
TAVO_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf, AsnPekkSShiftChooseFault);
/// For AsnPekkSCtrlShiftChooseFault::chooseFault.
TAVO_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf1, AsnPekkSCtrlChooseFault);
/// For AsnPekkSCtrlShiftChooseFault::noChooseFault.
TAVO_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf2, AsnPekkSCtrlChooseFault);

/// A whole selection: runs, single alarms, and the alarms left out.
class AsnPekkSCtrlShiftChooseFault : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSCtrlShiftChooseFault);

  AsnPekkSCtrlShiftChooseFaultSeqOf shiftChooseFault;
  AsnPekkSCtrlShiftChooseFaultSeqOf1 chooseFault;
  AsnPekkSCtrlShiftChooseFaultSeqOf2 noChooseFault;
};

/// Asks to operate on a selection. Which operation is agreed outside the message.
class AsnCltToSvrOptReqStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrOptReqStrc);

  AsnInt lUserID;
  AsnInt lWinHandle;
  AsnOcts* strUserName;  ///< Optional.
  AsnPekkSCtrlShiftChooseFault* chooseAlm;
  AsnInt lSessionID;
};

}  // namespace tavo

#endif
