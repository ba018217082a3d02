// Small records of integers that every service uses.
#ifndef TAVO_FRAMEWORK_COMMON_BASIC_RECORDS_H
#define TAVO_FRAMEWORK_COMMON_BASIC_RECORDS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Says whose session a session-style request comes from.
class SessionUserID : public AsnType {
 public:
  TAVO_SEQUENCE(SessionUserID);

  AsnInt userID;
  AsnInt sessionID;
};

/// An identifier wrapped in a record, for lists that hold records.
class AsnIntID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnIntID);

  AsnInt iID;
};

/// Identifiers, each in a record of its own. ASNULList holds them bare.
TAVO_LIST(AsnIntIDList, AsnIntID);

/// The shortest reply: an error code.
class AsnRespResult : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRespResult);

  AsnInt iErrorCode;
};

/// A date with a time of day. The peers agree on the time zone.
class DateTimeType : public AsnType {
 public:
  TAVO_SEQUENCE(DateTimeType);

  AsnInt year;
  AsnInt month;
  AsnInt day;
  AsnInt hour;
  AsnInt minute;
  AsnInt second;
};

}  // namespace tavo

#endif
