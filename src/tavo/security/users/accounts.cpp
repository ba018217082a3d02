#include "tavo/security/users/accounts.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(HourMinuteSegment, kCommonModule, -310,
                     FIELD(beginHour),
                     FIELD(beginMinute),
                     FIELD(endHour),
                     FIELD(endMinute));

TAVO_DEFINE_LIST(ValidHourMinuteSegmentList);

TAVO_DEFINE_SEQUENCE(AddressControlList, kCommonModule, -323,
                     FIELD(strWorkStationAddress),
                     FIELD(strLocationComment));

TAVO_DEFINE_SEQUENCE(UserCommonAttr, kCommonModule, -759,
                     FIELD(userName),
                     FIELD(fullName),
                     FIELD(description),
                     FIELD(userValidForever),
                     FIELD(userValidDays),
                     FIELD(isAutoLogout),
                     FIELD(autoLogoutInterval),
                     FIELD(pwdValidForever),
                     FIELD(pwdValidDays),
                     FIELD(userIsLocked),
                     FIELD(loginMaxInterval),
                     FIELD(isMustChangePass),
                     FIELD(maxLoginNum),
                     FIELD(validHourMinuteSegmentList).tag(0).optional(),
                     FIELD(securityLevel).tag(1).optional());

TAVO_DEFINE_SEQUENCE(UserCommonAttrEx, kCommonModule, -2253,
                     FIELD(commonAttr),
                     FIELD(paraList));

}  // namespace tavo
