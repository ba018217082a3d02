// Records that describe a user's account.
#ifndef TAVO_SECURITY_USERS_ACCOUNTS_H
#define TAVO_SECURITY_USERS_ACCOUNTS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A time window within one day, given as a start and an end hour and minute.
class HourMinuteSegment : public AsnType {
 public:
  TAVO_SEQUENCE(HourMinuteSegment);

  AsnInt beginHour;
  AsnInt beginMinute;
  AsnInt endHour;
  AsnInt endMinute;
};

/// The account's valid windows within the day.
TAVO_LIST(ValidHourMinuteSegmentList, HourMinuteSegment);

/// The address of a workstation and a note on where it is. Despite the name, a single entry.
class AddressControlList : public AsnType {
 public:
  TAVO_SEQUENCE(AddressControlList);

  AsnOcts strWorkStationAddress;
  AsnOcts strLocationComment;
};

/// The names of a user, and the rules for the account and its password. It holds no password.
class UserCommonAttr : public AsnType {
 public:
  TAVO_SEQUENCE(UserCommonAttr);

  AsnOcts userName;
  AsnOcts fullName;
  AsnOcts description;
  AsnBool userValidForever;
  AsnInt userValidDays;
  AsnBool isAutoLogout;
  AsnInt autoLogoutInterval;
  AsnBool pwdValidForever;
  AsnInt pwdValidDays;
  AsnBool userIsLocked;
  AsnInt loginMaxInterval;
  AsnBool isMustChangePass;
  AsnInt maxLoginNum;
  ValidHourMinuteSegmentList* validHourMinuteSegmentList;  ///< Optional.
  AsnInt* securityLevel;                                   ///< Optional.
};

/// The attributes of a user with further parameters. It travels alone.
class UserCommonAttrEx : public AsnType {
 public:
  TAVO_SEQUENCE(UserCommonAttrEx);

  UserCommonAttr* commonAttr;
  AsnParaList paraList;
};

}  // namespace tavo

#endif
