#include "tavo/operations/operation_log.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnLogInfo, kCommonModule, -835,
                     FIELD(oTID),
                     FIELD(userID),
                     FIELD(oTSID),
                     FIELD(cmdID),
                     FIELD(operteObject),
                     FIELD(ipAddr),
                     FIELD(operateTime),
                     FIELD(errorcode),
                     FIELD(operDesc),
                     FIELD(result),
                     FIELD(nLogType),
                     FIELD(nLogClass).optional(),
                     FIELD(nLogGroupID).tag(0).optional());

TAVO_DEFINE_LIST(AsnBatchWriteLogSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchWriteLog, kCommonModule, -2430,
                     FIELD(sessionUserID),
                     FIELD(logList));

}  // namespace tavo
