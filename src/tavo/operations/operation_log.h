// The log of what users have done.
#ifndef TAVO_OPERATIONS_OPERATION_LOG_H
#define TAVO_OPERATIONS_OPERATION_LOG_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Who did what to which object, when, from where, and with what result.
class AsnLogInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLogInfo);

  AsnInt oTID;  ///< A number, not a record.
  AsnInt userID;
  AsnInt oTSID;  ///< A number, not a record.
  AsnInt cmdID;
  AsnOcts operteObject;
  AsnInt ipAddr;  ///< A number, not a string.
  DateTimeType* operateTime;
  AsnInt errorcode;
  AsnOcts operDesc;
  AsnInt result;
  AsnInt nLogType;
  AsnInt* nLogClass;    ///< Optional.
  AsnInt* nLogGroupID;  ///< Optional.
};

/// For AsnBatchWriteLog::logList.
TAVO_LIST(AsnBatchWriteLogSeqOf, AsnLogInfo);

/// Asks to write entries to the log.
class AsnBatchWriteLog : public AsnType {
 public:
  TAVO_SEQUENCE(AsnBatchWriteLog);

  SessionUserID* sessionUserID;
  AsnBatchWriteLogSeqOf logList;
};

}  // namespace tavo

#endif
