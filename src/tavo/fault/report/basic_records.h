// Small records that most fault messages hold.
#ifndef TAVO_FAULT_REPORT_BASIC_RECORDS_H
#define TAVO_FAULT_REPORT_BASIC_RECORDS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A date with a time of day, as the fault manager writes it.
class AsnPekkSDateTimeStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSDateTimeStrc);

  AsnInt sYear;
  AsnInt cMonth;
  AsnInt cDay;
  AsnInt cHour;
  AsnInt cMinute;
  AsnInt cSecond;
};

/// A further column of an alarm, with its type and value. AsnAdditionInfo is another type.
class AsnAddiInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAddiInfo);

  AsnOcts columnName;
  AsnInt type;
  AsnOcts value;
};

/// Codes such as levels, classes and states. Nothing limits them to one octet.
TAVO_LIST(ASNUCList, AsnInt);

}  // namespace tavo

#endif
