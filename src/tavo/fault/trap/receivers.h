// Trap receivers, and which receiver each SNMP device is bound to.
#ifndef TAVO_FAULT_TRAP_RECEIVERS_H
#define TAVO_FAULT_TRAP_RECEIVERS_H

#include "tavo/fault/report/errors.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A trap receiver: its ID and IP address, then two port numbers; the latter is its UDP port.
class AsnFaultTRNmInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultTRNmInfo);

  AsnInt lServerID;
  AsnOcts strServerIP;
  AsnInt lServerLstPort;
  AsnInt lServerUdpPort;
};

/// Binds a device to a receiver, as a client asks for it.
class AsnCltToSvrSnmpDevTrapReceiverBind : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrSnmpDevTrapReceiverBind);

  AsnInt lSnmpDevID;
  AsnInt lTrapReceiverID;
};

/// The bindings that a client asks for.
TAVO_LIST(AsnCltToSvrSnmpDevTrapReceiverBindLst, AsnCltToSvrSnmpDevTrapReceiverBind);

/// Binds a device to a receiver, as the server reports it.
class AsnSvrToCltSnmpDevTrapReceiverBind : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltSnmpDevTrapReceiverBind);

  AsnInt lSnmpDevID;
  AsnInt lTrapReceiverID;
};

/// The bindings that the server reports.
TAVO_LIST(AsnSvrToCltSnmpDevTrapReceiverBindLst, AsnSvrToCltSnmpDevTrapReceiverBind);

/// Asks to bind devices to receivers.
class AsnCltToSvrSetSnmpDevTrapReceiverBindReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrSetSnmpDevTrapReceiverBindReq);

  AsnInt iUserID;
  AsnCltToSvrSnmpDevTrapReceiverBindLst lstItem;
  AsnInt* autoAttachTrapReceiver;  ///< Optional.
};

/// Asks for the bindings. Answered by AsnSvrToCltSnmpDevTrapReceiverBindResp.
class AsnCltToSvrGetSnmpDevTrapReceiverBindReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrGetSnmpDevTrapReceiverBindReq);

  AsnInt iUserID;
};

/// Returns the bindings.
class AsnSvrToCltSnmpDevTrapReceiverBindResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltSnmpDevTrapReceiverBindResp);

  AsnPekkSError* errorCode;  ///< A whole record, not a number.
  AsnSvrToCltSnmpDevTrapReceiverBindLst lstItem;
};

/// Announces a new receiver.
class AsnNotifyAddTrapReceiver : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifyAddTrapReceiver);

  AsnInt trapReceiverId;
  AsnOcts trapReceiverIp;
  AsnInt trapReceiverLstPort;
  AsnInt trapReceiverUdpPort;
};

/// For AsnNotifyDeleteTrapReceiver::trapReceiverIds.
TAVO_LIST(AsnNotifyDeleteTrapReceiverSeqOf, AsnInt);

/// Announces that receivers have gone.
class AsnNotifyDeleteTrapReceiver : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifyDeleteTrapReceiver);

  AsnNotifyDeleteTrapReceiverSeqOf trapReceiverIds;
};

/// The reload message of the trap receivers: a condition, and perhaps a result record.
class AsnFaultTrapReceiverReload : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultTrapReceiverReload);

  AsnOcts condition;
  AsnPekkSError* errorCode;  ///< Optional. A whole record, not a number.
};

/// Asks for the trap-receiver bindings of devices. Answered by AsnEmsToFaultGetDevTrapRevBindRsp.
class AsnEmsToFaultGetDevTrapRevBindReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsToFaultGetDevTrapRevBindReq);

  ASNULList ulDevIDLst;
};

/// Which trap receiver a device uses: the device ID and that receiver's IP address, as reported
/// by the fault manager.
class AsnEmsToFaultGetDevTrapRevBindStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsToFaultGetDevTrapRevBindStrc);

  AsnInt ulDevID;
  AsnOcts strTrapRevIP;
};

/// Returns the bindings of the devices.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnEmsToFaultGetDevTrapRevBindRsp, AsnEmsToFaultGetDevTrapRevBindStrc);

/// Tells the network management side to move a device from one receiver to another.
class AsnFaultDmToNmsSetSnmpDevNm : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultDmToNmsSetSnmpDevNm);

  AsnInt lDevID;
  AsnOcts strDevIP;
  AsnFaultTRNmInfo* sOldNmInfo;  ///< Optional.
  AsnFaultTRNmInfo* sNewNmInfo;  ///< Optional.
};

}  // namespace tavo

#endif
