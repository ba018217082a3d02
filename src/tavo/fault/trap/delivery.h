// Subscribing to traps, delivering them, and passing them on over UDP.
#ifndef TAVO_FAULT_TRAP_DELIVERY_H
#define TAVO_FAULT_TRAP_DELIVERY_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Subscribes an application to a device's traps. Answered by AsnAppToFaultRegistTrapResp.
class AsnAppToFaultRegistTrapStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAppToFaultRegistTrapStrc);

  AsnInt lNodeType;
  AsnInt cDevType;
  AsnInt lDevID;
  AsnInt sCondition;
  AsnInt* lTrapID;  ///< Optional.
};

/// Several subscriptions.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnAppToFaultRegistTrapList, AsnAppToFaultRegistTrapStrc);

/// Tells whether the subscription was taken.
class AsnAppToFaultRegistTrapResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAppToFaultRegistTrapResp);

  AsnInt ucResult;
};

/// Delivers the raw PDU of a trap to a module.
class AsnSendTrapStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSendTrapStrc);

  AsnOcts strTrapPdu;
  AsnInt ulDevID;
  AsnInt ucType;
  AsnInt ulRecvModuleID;
};

/// For AsnSendMsgToTrapDllReq::lstCommand.
TAVO_LIST(AsnSendMsgToTrapDllReqSeqOf, AsnOcts);

/// Hands a command to the named trap library.
class AsnSendMsgToTrapDllReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSendMsgToTrapDllReq);

  AsnInt lMsgCmd;
  AsnOcts strCmdDesc;
  AsnOcts strDllName;
  AsnSendMsgToTrapDllReqSeqOf lstCommand;
};

/// Asks to pass a device's traps on to a UDP target.
class AsnAppToFaultAddTransmitDev : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAppToFaultAddTransmitDev);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnOcts strUdpIP;
  AsnOcts strAgentIP;
  AsnInt iType;
};

/// Asks to add a member, with its location, to the passing on of traps.
class AsnAppToFaultAddTransmitMember : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAppToFaultAddTransmitMember);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnOcts strUdpIP;
  AsnOcts strAgentIP;
  AsnOcts strLocation;
};

/// Asks to stop passing a device's traps on.
class AsnAppToFaultDelTransmitDev : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAppToFaultDelTransmitDev);

  AsnInt iUserID;
  AsnInt iDevID;
};

}  // namespace tavo

#endif
