// The time zone of a device, with its daylight saving.
#ifndef TAVO_DEVICE_ATTRIBUTES_TIME_ZONES_H
#define TAVO_DEVICE_ATTRIBUTES_TIME_ZONES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnDayLightRuleStruc::iWeekofMonth.
TAVO_ENUMERATED(AsnZoneWeekOfMonth);
/// For AsnDayLightRuleStruc::iDayOfWeek.
TAVO_ENUMERATED(AsnZoneDayOfWeek);
/// For AsnDayLightRuleStruc::iDayLightRuleType.
TAVO_ENUMERATED(AsnZoneDayLightType);

/// When daylight saving begins or ends.
class AsnDayLightRuleStruc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDayLightRuleStruc);

  AsnInt iMonth;
  AsnInt iDay;
  AsnInt iHour;
  AsnInt iMinute;
  AsnInt iSecond;
  AsnZoneWeekOfMonth iWeekofMonth;
  AsnZoneDayOfWeek iDayOfWeek;
  AsnZoneDayLightType iDayLightRuleType;
};

/// A time zone, and its daylight saving if it has any.
class AsnEmsIfZoneInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfZoneInfo);

  AsnInt iZone;
  AsnInt* iDayLightOffset;                   ///< Optional.
  AsnDayLightRuleStruc* oDayLightStartRule;  ///< Optional.
  AsnDayLightRuleStruc* oDayLightEndRule;    ///< Optional.
  AsnOcts* strZoneName;                      ///< Optional.
};

/// Says which device a time zone belongs to.
class AsnEmsIfDevZoneInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDevZoneInfo);

  AsnInt iDevID;
  AsnEmsIfZoneInfo* oZoneInfo;
};

/// Asks to put a device in a time zone.
class AsnUpdateDevZoneInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateDevZoneInfoReq);

  AsnInt iUserID;
  AsnEmsIfDevZoneInfo* oDevZonInfo;
};

/// The time zones of several devices.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnEmsIfDevZoneInfoLst, AsnEmsIfDevZoneInfo);

/// The query that AsnQueryDevZoneInfoRsp answers.
/// The element type is inferred from that answer, which gives time zones by device ID: check it
/// against the peer.
TAVO_LIST(AsnQueryDevZoneInfoReq, AsnInt);

/// For AsnQueryDevZoneInfoRsp::oZonInfoLst.
TAVO_LIST(AsnQueryDevZoneInfoRspSeqOf, AsnEmsIfDevZoneInfo);

/// Returns the time zone of each device asked for.
class AsnQueryDevZoneInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnQueryDevZoneInfoRsp);

  AsnInt iResult;
  AsnQueryDevZoneInfoRspSeqOf oZonInfoLst;
};

}  // namespace tavo

#endif
