#include "tavo/operations/monitoring.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnMoniOneProcInfo, kCommonModule, -889,
                     FIELD(strProFuncDesc),
                     FIELD(iProcState),
                     FIELD(iProcStartMode),
                     FIELD(iProcReRunNum),
                     FIELD(strProcStartTime),
                     FIELD(strCpuUsedPercent),
                     FIELD(strServiceName),
                     FIELD(iMemoUsed),
                     FIELD(iStaticProcID),
                     FIELD(iStaticProcHandle),
                     FIELD(iOperatable),
                     FIELD(strProcName),
                     FIELD(strProcGroupName),
                     FIELD(iProcHandle));

TAVO_DEFINE_SEQUENCE(AsnMoniProcInfo, kCommonModule, -905,
                     FIELD(strProcName),
                     FIELD(iProcHandle));

TAVO_DEFINE_SEQUENCE(AsnMoniResult, kCommonModule, -909,
                     FIELD(strServerName),
                     FIELD(ulResult));

TAVO_DEFINE_SEQUENCE(AsnMoniOneSvrResInfo, kCommonModule, -913,
                     FIELD(strServerName),
                     FIELD(strCpuUsedPercent),
                     FIELD(iPhyMemory),
                     FIELD(iUsedMemory),
                     FIELD(iUnUsedMemory),
                     FIELD(iVitrualMemory),
                     FIELD(iUsedVitrualMemory),
                     FIELD(iUnUsedVitrualMemory),
                     FIELD(strMemoryUsedPercent));

TAVO_DEFINE_LIST(AsnMoniAllSvrResInfo);

TAVO_DEFINE_LIST(AsnMoniOneSvrProcInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMoniOneSvrProcInfo, kCommonModule, -1192,
                     FIELD(strServerName),
                     FIELD(strIP),
                     FIELD(bMainMoni),
                     FIELD(oMoniOneProcInfoList));

TAVO_DEFINE_LIST(AsnMoniAllProcInfo);

}  // namespace tavo
