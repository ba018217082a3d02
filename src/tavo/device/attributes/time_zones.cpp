#include "tavo/device/attributes/time_zones.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnZoneWeekOfMonth);
TAVO_DEFINE_NUMBER(AsnZoneDayOfWeek);
TAVO_DEFINE_NUMBER(AsnZoneDayLightType);
TAVO_DEFINE_SEQUENCE(AsnDayLightRuleStruc, kCommonModule, -730,
                     FIELD(iMonth),
                     FIELD(iDay),
                     FIELD(iHour),
                     FIELD(iMinute),
                     FIELD(iSecond),
                     FIELD(iWeekofMonth),
                     FIELD(iDayOfWeek),
                     FIELD(iDayLightRuleType));

TAVO_DEFINE_SEQUENCE(AsnEmsIfZoneInfo, kCommonModule, -740,
                     FIELD(iZone),
                     FIELD(iDayLightOffset).tag(0).optional(),
                     FIELD(oDayLightStartRule).tag(1).optional(),
                     FIELD(oDayLightEndRule).tag(2).optional(),
                     FIELD(strZoneName).tag(3).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfDevZoneInfo, kCommonModule, -743,
                     FIELD(iDevID),
                     FIELD(oZoneInfo));

TAVO_DEFINE_SEQUENCE(AsnUpdateDevZoneInfoReq, kCommonModule, -2222,
                     FIELD(iUserID),
                     FIELD(oDevZonInfo));

TAVO_DEFINE_LIST(AsnEmsIfDevZoneInfoLst);

TAVO_DEFINE_LIST(AsnQueryDevZoneInfoReq);

TAVO_DEFINE_LIST(AsnQueryDevZoneInfoRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnQueryDevZoneInfoRsp, kCommonModule, -2226,
                     FIELD(iResult),
                     FIELD(oZonInfoLst));

}  // namespace tavo
