// The syslog servers that logs are sent to.
#ifndef TAVO_OPERATIONS_SYSLOG_H
#define TAVO_OPERATIONS_SYSLOG_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A master and a slave server, and what is sent to them.
class AsnSyslogServerInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSyslogServerInfo);

  AsnInt no;
  AsnOcts masterIP;
  AsnInt masterPort;
  AsnOcts slaveIP;
  AsnInt slavePort;
  AsnInt protocal;
  AsnInt enable;  ///< An INTEGER, not a BOOLEAN.
  AsnInt status;
  AsnInt severeLevel;
  AsnOcts strfilter;
  AsnOcts remark;
  AsnParaList paraList;
};

/// Asks for the settings. Answered by AsnGetSyslogServerInfoRsp.
class AsnGetSyslogServerInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetSyslogServerInfoReq);

  AsnInt loginUserID;
};

/// For AsnGetSyslogServerInfoRsp::serverList.
TAVO_LIST(AsnGetSyslogServerInfoRspSeqOf, AsnSyslogServerInfo);

/// Returns the settings of every syslog server.
class AsnGetSyslogServerInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetSyslogServerInfoRsp);

  AsnInt loginUserID;
  AsnInt iResult;
  AsnGetSyslogServerInfoRspSeqOf serverList;
};

/// For AsnModifySyslogServerInfoReq::serverInfo.
TAVO_LIST(AsnModifySyslogServerInfoReqSeqOf, AsnSyslogServerInfo);

/// Asks to store new settings. Answered by AsnModifySyslogServerInfoRsp.
class AsnModifySyslogServerInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnModifySyslogServerInfoReq);

  AsnInt loginUserID;
  AsnModifySyslogServerInfoReqSeqOf serverInfo;
};

/// Tells whether the settings were stored.
class AsnModifySyslogServerInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnModifySyslogServerInfoRsp);

  AsnInt loginUserID;
  AsnInt iResult;
};

}  // namespace tavo

#endif
