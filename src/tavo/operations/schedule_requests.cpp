#include "tavo/operations/schedule_requests.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleRunReq, kCommonModule, -2577,
                     FIELD(userInfo),
                     FIELD(taskID),
                     FIELD(taskType),
                     FIELD(taskParam));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleRunRsq, kCommonModule, -2606,
                     FIELD(result),
                     FIELD(reason));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleCancelReq, kCommonModule, -2583,
                     FIELD(taskID));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleQueryReq, kCommonModule, -2586,
                     FIELD(taskID));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleQueryRsp, kCommonModule, -2589,
                     FIELD(result),
                     FIELD(percent),
                     FIELD(state),
                     FIELD(description));

TAVO_DEFINE_LIST(AsnZoltScheduleQueryRspList);

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleQueryRspEx, kCommonModule, -2599,
                     FIELD(result),
                     FIELD(taskID),
                     FIELD(percent),
                     FIELD(state),
                     FIELD(description));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleOpReq, kCommonModule, -2595,
                     FIELD(userInfo),
                     FIELD(scheduleNameList));

TAVO_DEFINE_SEQUENCE(AsnZoltScheduleOpRsp, kCommonModule, -405,
                     FIELD(scheduleName),
                     FIELD(result));

TAVO_DEFINE_LIST(AsnZoltScheduleOpRspList);

}  // namespace tavo
