// Asking the monitor about processes, and having it operate on them.
#ifndef TAVO_OPERATIONS_MONITORING_REQUESTS_H
#define TAVO_OPERATIONS_MONITORING_REQUESTS_H

#include "tavo/framework/declare.h"
#include "tavo/operations/monitoring.h"

namespace tavo {

/// For AsnMoniOperOneProcReport::lstDepProc.
TAVO_LIST(AsnMoniOperOneProcReportSeqOf, AsnMoniProcInfo);

/// Reports how an operation on one process ended.
class AsnMoniOperOneProcReport : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOperOneProcReport);

  AsnInt ulResult;
  AsnOcts strServername;
  AsnOcts strProcName;
  AsnInt iProcHandle;
  AsnMoniOperOneProcReportSeqOf* lstDepProc;  ///< Optional.
};

/// Reports on several processes.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnMoniProcsReport, AsnMoniOperOneProcReport);

/// For AsnMoniOperOneProcReq::procList.
TAVO_LIST(AsnMoniOperOneProcReqSeqOf, AsnMoniProcInfo);

/// The processes to operate on at one server. Despite the name, a record.
class AsnMoniOperOneProcReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOperOneProcReq);

  AsnOcts strServername;
  AsnInt iUserType;
  AsnMoniOperOneProcReqSeqOf procList;
};

/// For AsnMoniUserID::lstServerName.
TAVO_LIST(AsnMoniUserIDSeqOf, AsnOcts);

/// A message that names a user, and perhaps some servers.
class AsnMoniUserID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniUserID);

  AsnOcts strUserID;
  AsnMoniUserIDSeqOf* lstServerName;  ///< Optional.
};

/// Returns the processes on every server.
class AsnMoniGetAllProcInfoAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniGetAllProcInfoAck);

  AsnInt ulResult;
  AsnMoniAllProcInfo* oMoniAllProcInfo;  ///< Optional.
};

/// For AsnMoniOperProcReq::lstReq.
TAVO_LIST(AsnMoniOperProcReqSeqOf, AsnMoniOperOneProcReq);

/// Asks to operate on processes, server by server.
class AsnMoniOperProcReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOperProcReq);

  AsnOcts strUserID;
  AsnMoniOperProcReqSeqOf lstReq;
};

/// Asks about one process.
class AsnMoniQueryProcInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniQueryProcInfo);

  AsnOcts strUserID;
  AsnInt iType;
  AsnOcts strProcName;
  AsnInt iProcID;
  AsnInt iProcHandle;
};

/// Returns the load on every server.
class AsnMoniGetSvrResInfoAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniGetSvrResInfoAck);

  AsnInt ulResult;
  AsnMoniAllSvrResInfo* oMoniAllSvrResInfo;  ///< Optional.
};

}  // namespace tavo

#endif
