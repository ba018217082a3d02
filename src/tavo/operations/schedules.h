// The jobs of the task scheduler.
#ifndef TAVO_OPERATIONS_SCHEDULES_H
#define TAVO_OPERATIONS_SCHEDULES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A date with a time of day, and perhaps a week value.
class AsnZoltDateTime : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltDateTime);

  AsnInt year;
  AsnInt month;
  AsnInt day;
  AsnInt hour;
  AsnInt minute;
  AsnInt second;
  AsnInt* week;  ///< Optional.
};

/// Asks for a new job, and serves as the definition of one.
class AsnZoltScheduleCreateReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleCreateReq);

  AsnOcts userInfo;
  AsnOcts jobName;
  AsnInt jobType;
  AsnInt scheduleType;
  AsnInt schedule;
  AsnZoltDateTime* startTime;  ///< Optional.
  AsnOcts* appParam;           ///< Optional.
  AsnInt retryTimes;
  AsnInt retryPeriod;
  AsnBool bPartRetry;
  AsnInt runTimes;
  AsnBool bExecute;
};

/// For AsnZoltScheduleQuery::scheduleState.
TAVO_ENUMERATED(TaskState);

/// Despite the name, what a query reports: a job, its state and its runs.
class AsnZoltScheduleQuery : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScheduleQuery);

  AsnZoltScheduleCreateReq* defInfo;
  TaskState scheduleState;
  AsnInt scheduleProgress;
  AsnZoltDateTime* nextrunTime;
  AsnZoltDateTime* lastrunTime;
  AsnInt lastrunResult;
  AsnOcts lastrunReason;
};

/// The names of schedules.
TAVO_LIST(AsnZoltScheduleStrList, AsnOcts);

}  // namespace tavo

#endif
