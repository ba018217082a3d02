#include "tavo/fault/report/basic_records.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnPekkSDateTimeStrc, kCommonModule, -565,
                     FIELD(sYear),
                     FIELD(cMonth),
                     FIELD(cDay),
                     FIELD(cHour),
                     FIELD(cMinute),
                     FIELD(cSecond));

TAVO_DEFINE_SEQUENCE(AsnAddiInfo, kCommonModule, -577,
                     FIELD(columnName),
                     FIELD(type),
                     FIELD(value));

TAVO_DEFINE_LIST(ASNUCList);

}  // namespace tavo
