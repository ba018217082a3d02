// The progress of a task, and its script data.
#ifndef TAVO_OPERATIONS_TASK_PROGRESS_H
#define TAVO_OPERATIONS_TASK_PROGRESS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// How one file fared.
class AsnZoltResult : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltResult);

  AsnOcts fileName;
  AsnOcts errorDetail;
  AsnInt errorCode;
};

/// How several files fared.
TAVO_LIST(AsnZoltResultList, AsnZoltResult);

/// How far one subtask of a parallel task has got.
class AsnZoltParallelTaskProgressReport : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltParallelTaskProgressReport);

  AsnInt missionID;
  AsnInt parallelTaskID;
  AsnInt subTaskID;
  AsnOcts parallelTaskName;
  AsnInt percent;
  AsnInt remainTime;
  AsnOcts strDetail;
  AsnInt errorCode;
  AsnInt* additionalID;  ///< Optional.
};

/// How far subtasks have got.
TAVO_LIST(AsnZoltParallelTaskProgressReportList, AsnZoltParallelTaskProgressReport);

/// A script-data request for a task. It names a directory, which the receiver must vet. Answered
/// by AsnZoltScriptDataRsp.
class AsnZoltScriptDataReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScriptDataReq);

  AsnInt taskType;
  AsnInt userID;
  AsnInt missionID;
  AsnInt scriptType;
  AsnOcts dirName;
  AsnMap addiPara;
};

/// Returns an outcome, and a list of outcomes for files.
class AsnZoltScriptDataRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltScriptDataRsp);

  AsnInt errorCode;
  AsnOcts errorDetail;
  AsnZoltResultList resultList;
};

/// Reports how far a task and its subtasks have got.
class AsnZoltProgressReport : public AsnType {
 public:
  TAVO_SEQUENCE(AsnZoltProgressReport);

  AsnInt missionID;
  AsnInt totalProgress;
  AsnZoltParallelTaskProgressReportList subTasksProgress;
  AsnOcts* taskName;    ///< Optional.
  AsnOcts* detailInfo;  ///< Optional.
};

}  // namespace tavo

#endif
