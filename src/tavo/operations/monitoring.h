// The servers and processes that are monitored.
#ifndef TAVO_OPERATIONS_MONITORING_H
#define TAVO_OPERATIONS_MONITORING_H

#include "tavo/framework/declare.h"

namespace tavo {

/// All that the monitor knows of a process.
class AsnMoniOneProcInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOneProcInfo);

  AsnOcts strProFuncDesc;
  AsnInt iProcState;
  AsnInt iProcStartMode;
  AsnInt iProcReRunNum;
  AsnOcts strProcStartTime;
  AsnOcts strCpuUsedPercent;
  AsnOcts strServiceName;
  AsnInt iMemoUsed;
  AsnInt iStaticProcID;
  AsnInt iStaticProcHandle;
  AsnInt iOperatable;
  AsnOcts strProcName;
  AsnOcts strProcGroupName;
  AsnInt iProcHandle;
};

/// Names a process.
class AsnMoniProcInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniProcInfo);

  AsnOcts strProcName;
  AsnInt iProcHandle;
};

/// How one server fared.
class AsnMoniResult : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniResult);

  AsnOcts strServerName;
  AsnInt ulResult;
};

/// The load on a server's processor and memory.
class AsnMoniOneSvrResInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOneSvrResInfo);

  AsnOcts strServerName;
  AsnOcts strCpuUsedPercent;
  AsnInt iPhyMemory;
  AsnInt iUsedMemory;
  AsnInt iUnUsedMemory;
  AsnInt iVitrualMemory;
  AsnInt iUsedVitrualMemory;
  AsnInt iUnUsedVitrualMemory;
  AsnOcts strMemoryUsedPercent;
};

/// The load on every server.
TAVO_LIST(AsnMoniAllSvrResInfo, AsnMoniOneSvrResInfo);

/// For AsnMoniOneSvrProcInfo::oMoniOneProcInfoList.
TAVO_LIST(AsnMoniOneSvrProcInfoSeqOf, AsnMoniOneProcInfo);

/// A server and the processes on it.
class AsnMoniOneSvrProcInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMoniOneSvrProcInfo);

  AsnOcts strServerName;
  AsnOcts strIP;
  AsnInt bMainMoni;  ///< An INTEGER, not a BOOLEAN.
  AsnMoniOneSvrProcInfoSeqOf oMoniOneProcInfoList;
};

/// The processes on every server.
TAVO_LIST(AsnMoniAllProcInfo, AsnMoniOneSvrProcInfo);

}  // namespace tavo

#endif
