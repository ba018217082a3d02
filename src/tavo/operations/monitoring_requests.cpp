#include "tavo/operations/monitoring_requests.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMoniOperOneProcReportSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMoniOperOneProcReport, kCommonModule, -1198,
                     FIELD(ulResult),
                     FIELD(strServername),
                     FIELD(strProcName),
                     FIELD(iProcHandle),
                     FIELD(lstDepProc).optional());

TAVO_DEFINE_LIST(AsnMoniProcsReport);

TAVO_DEFINE_LIST(AsnMoniOperOneProcReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMoniOperOneProcReq, kCommonModule, -1204,
                     FIELD(strServername),
                     FIELD(iUserType),
                     FIELD(procList));

TAVO_DEFINE_LIST(AsnMoniUserIDSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMoniUserID, kCommonModule, -2541,
                     FIELD(strUserID),
                     FIELD(lstServerName).optional());

TAVO_DEFINE_SEQUENCE(AsnMoniGetAllProcInfoAck, kCommonModule, -2544,
                     FIELD(ulResult),
                     FIELD(oMoniAllProcInfo).optional());

TAVO_DEFINE_LIST(AsnMoniOperProcReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMoniOperProcReq, kCommonModule, -2547,
                     FIELD(strUserID),
                     FIELD(lstReq));

TAVO_DEFINE_SEQUENCE(AsnMoniQueryProcInfo, kCommonModule, -2560,
                     FIELD(strUserID),
                     FIELD(iType),
                     FIELD(strProcName),
                     FIELD(iProcID),
                     FIELD(iProcHandle));

TAVO_DEFINE_SEQUENCE(AsnMoniGetSvrResInfoAck, kCommonModule, -2574,
                     FIELD(ulResult),
                     FIELD(oMoniAllSvrResInfo).optional());

}  // namespace tavo
