#include "tavo/operations/task_progress.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnZoltResult, kCommonModule, -434,
                     FIELD(fileName),
                     FIELD(errorDetail),
                     FIELD(errorCode));

TAVO_DEFINE_LIST(AsnZoltResultList);

TAVO_DEFINE_SEQUENCE(AsnZoltParallelTaskProgressReport, kCommonModule, -439,
                     FIELD(missionID),
                     FIELD(parallelTaskID),
                     FIELD(subTaskID),
                     FIELD(parallelTaskName),
                     FIELD(percent),
                     FIELD(remainTime),
                     FIELD(strDetail),
                     FIELD(errorCode),
                     FIELD(additionalID).tag(0).optional());

TAVO_DEFINE_LIST(AsnZoltParallelTaskProgressReportList);

TAVO_DEFINE_SEQUENCE(AsnZoltScriptDataReq, kCommonModule, -2652,
                     FIELD(taskType),
                     FIELD(userID),
                     FIELD(missionID),
                     FIELD(scriptType),
                     FIELD(dirName),
                     FIELD(addiPara));

TAVO_DEFINE_SEQUENCE(AsnZoltScriptDataRsp, kCommonModule, -2660,
                     FIELD(errorCode),
                     FIELD(errorDetail),
                     FIELD(resultList));

TAVO_DEFINE_SEQUENCE(AsnZoltProgressReport, kCommonModule, -2665,
                     FIELD(missionID),
                     FIELD(totalProgress),
                     FIELD(subTasksProgress),
                     FIELD(taskName).tag(0).optional(),
                     FIELD(detailInfo).tag(1).optional());

}  // namespace tavo
