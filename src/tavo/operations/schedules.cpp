#include "tavo/operations/schedules.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnZoltDateTime, kCommonModule, -397,
                     FIELD(year),
                     FIELD(month),
                     FIELD(day),
                     FIELD(hour),
                     FIELD(minute),
                     FIELD(second),
                     FIELD(week).optional());

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleCreateReq, kCommonModule, -924,
                     FIELD(userInfo),
                     FIELD(jobName),
                     FIELD(jobType),
                     FIELD(scheduleType),
                     FIELD(schedule),
                     FIELD(startTime).tag(0).optional(),
                     FIELD(appParam).tag(1).optional(),
                     FIELD(retryTimes),
                     FIELD(retryPeriod),
                     FIELD(bPartRetry),
                     FIELD(runTimes),
                     FIELD(bExecute));

TAVO_DEFINE_NUMBER(TaskState);
TAVO_DEFINE_SEQUENCE(AsnZoltScheduleQuery, kCommonModule, -936,
                     FIELD(defInfo),
                     FIELD(scheduleState),
                     FIELD(scheduleProgress),
                     FIELD(nextrunTime),
                     FIELD(lastrunTime),
                     FIELD(lastrunResult),
                     FIELD(lastrunReason));

TAVO_DEFINE_LIST(AsnZoltScheduleStrList);

}  // namespace tavo
