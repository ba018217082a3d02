// Running, cancelling and watching scheduled tasks.
#ifndef TAVO_OPERATIONS_SCHEDULE_REQUESTS_H
#define TAVO_OPERATIONS_SCHEDULE_REQUESTS_H

#include "tavo/framework/declare.h"
#include "tavo/operations/schedules.h"

namespace tavo {

/// Asks to run a task. Answered by AsnZoltScheduleRunRsq.
class AsnZoltScheduleRunReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleRunReq);

  AsnOcts userInfo;
  AsnInt taskID;
  AsnInt taskType;
  AsnOcts taskParam;
};

/// Returns the result of a request to run, with its reason.
class AsnZoltScheduleRunRsq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleRunRsq);

  AsnInt result;
  AsnOcts reason;
};

/// Asks to cancel a task. It has no reply of its own.
class AsnZoltScheduleCancelReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleCancelReq);

  AsnInt taskID;
};

/// Asks how a task is doing. Answered by AsnZoltScheduleQueryRsp or AsnZoltScheduleQueryRspEx.
class AsnZoltScheduleQueryReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleQueryReq);

  AsnInt taskID;
};

/// Returns the state and the progress of a task.
class AsnZoltScheduleQueryRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleQueryRsp);

  AsnInt result;
  AsnInt percent;
  AsnInt state;
  AsnOcts description;
};

/// The states of several tasks.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnZoltScheduleQueryRspList, AsnZoltScheduleQueryRsp);

/// Returns the state and the progress, and says of which task.
class AsnZoltScheduleQueryRspEx : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleQueryRspEx);

  AsnInt result;
  AsnInt taskID;
  AsnInt percent;
  AsnInt state;
  AsnOcts description;
};

/// Asks to operate on the named schedules. AsnZoltScheduleOpRsp answers for each.
class AsnZoltScheduleOpReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleOpReq);

  AsnOcts userInfo;
  AsnZoltScheduleStrList scheduleNameList;
};

/// How one schedule fared.
class AsnZoltScheduleOpRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleOpRsp);

  AsnOcts scheduleName;
  AsnInt result;
};

/// How several schedules fared.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnZoltScheduleOpRspList, AsnZoltScheduleOpRsp);

}  // namespace tavo

#endif
