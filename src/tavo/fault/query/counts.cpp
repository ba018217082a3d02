#include "tavo/fault/query/counts.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnGetAlarmCountReqSeqOf);
TAVO_DEFINE_LIST(AsnGetAlarmCountReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnGetAlarmCountReq, kCommonModule, -1701,
                     FIELD(ucTypeFlag),
                     FIELD(lstSeverity).tag(0).optional(),
                     FIELD(lstFunctionType).tag(1).optional(),
                     FIELD(lstEventType).tag(2).optional(),
                     FIELD(lstStatus).tag(3).optional(),
                     FIELD(occurBeginTm),
                     FIELD(occurEndTm),
                     FIELD(recoverBeginTm).tag(4).optional(),
                     FIELD(recoverEndTm).tag(5).optional(),
                     FIELD(lstTopoOID),
                     FIELD(resTypeFlag).tag(6).optional(),
                     FIELD(rCorflag).tag(7).optional(),
                     FIELD(addiInfoList).tag(8).optional());

TAVO_DEFINE_SEQUENCE(AsnAlarmIDGroupID, kCommonModule, -831,
                     FIELD(lAlarmID),
                     FIELD(lAlarmGroupID));

TAVO_DEFINE_LIST(AsnAlarmIDGroupIDList);

TAVO_DEFINE_SEQUENCE(AsnAlarmCountStruc, kCommonModule, -1079,
                     FIELD(alarmID),
                     FIELD(ulCount));

TAVO_DEFINE_LIST(AsnGetAlarmCountRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetAlarmCountRsp, kCommonModule, -1707,
                     FIELD(ulErrorCode),
                     FIELD(totalCount),
                     FIELD(detail));

}  // namespace tavo
