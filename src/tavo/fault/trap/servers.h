// Trap servers and the state of their connections.
#ifndef TAVO_FAULT_TRAP_SERVERS_H
#define TAVO_FAULT_TRAP_SERVERS_H

#include "tavo/fault/report/errors.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// The settings of an alarm agent's trap server.
class AsnTrapServerStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTrapServerStruct);

  AsnInt lAlmAgentID;
  AsnOcts strAlmAgentName;
  AsnInt lServerID;
  AsnOcts strServerName;
  AsnOcts strServerIP;
  AsnInt lServerUdpPort;
  AsnOcts strServerNotes;
  AsnInt lDefaultFlag;
  AsnInt lRunFlag;
  AsnInt* lListenPort;  ///< Optional.
};

/// A connection between two processes on behalf of a trap receiver.
class AsnTrapServerConn : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTrapServerConn);

  AsnInt iLocalProcID;
  AsnInt iRemoteProcID;
  AsnInt iTrapReceiverID;
  AsnInt bRegConnOK;  ///< An INTEGER, not a BOOLEAN.
  AsnOcts strRemoteProcIP;
  AsnInt iRemoteLstPort;
};

/// Tells whether the queue of a connection is full.
class AsnTrapServerConnState : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTrapServerConnState);

  AsnTrapServerConn* sConnID;  ///< A whole record, not a number.
  AsnInt iQueueFullFlag;
};

/// For AsnTrapServerState::lstTrapServerConnState.
TAVO_LIST(AsnTrapServerStateSeqOf, AsnTrapServerConnState);

/// A trap server with its state and that of each connection.
class AsnTrapServerState : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTrapServerState);

  AsnTrapServerStruct* sTrapServer;
  AsnInt lState;
  AsnTrapServerStateSeqOf lstTrapServerConnState;
};

/// The states of several trap servers.
TAVO_LIST(AsnTrapServerStateLst, AsnTrapServerState);

/// Asks to apply an operation to a trap server. Answered by AsnCltToSvrSetTrapServerResp.
class AsnCltToSvrSetTrapServerReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrSetTrapServerReq);

  AsnInt lUserID;
  AsnInt iOperateType;
  AsnTrapServerStruct* sTrapServer;
};

/// Returns the result with the trap server's settings.
class AsnCltToSvrSetTrapServerResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrSetTrapServerResp);

  AsnInt iResultCode;
  AsnTrapServerStruct* sTrapServer;
};

/// Asks for every trap server. Answered by AsnCltToSvrGetTrapServerResp.
class AsnCltToSvrGetTrapServerReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrGetTrapServerReq);

  AsnInt iUserID;
};

/// Returns the trap servers with their states.
class AsnCltToSvrGetTrapServerResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCltToSvrGetTrapServerResp);

  AsnPekkSError* errorCode;  ///< A whole record, not a number.
  AsnTrapServerStateLst lstTrapServerState;
};

/// Announces the states of trap servers. Nothing answers it.
class AsnTrapServerStateLstInform : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTrapServerStateLstInform);

  AsnInt iInformType;
  AsnTrapServerStateLst lstTrapServerState;
};

}  // namespace tavo

#endif
