/*
 * Builds the tables from which the engine decodes, copies and prints these integer records; the
 * decoder takes fields in row order.
 */
#include "tavo/framework/common/basic_records.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(SessionUserID, kCommonModule, -108,
                     FIELD(userID),
                     FIELD(sessionID));

TAVO_DEFINE_SEQUENCE(AsnIntID, kCommonModule, -279,
                     FIELD(iID));

TAVO_DEFINE_LIST(AsnIntIDList);

TAVO_DEFINE_SEQUENCE(AsnRespResult, kCommonModule, -288,
                     FIELD(iErrorCode));

// No row is optional: a date sent without its time is refused, not filled up with zeros.
TAVO_DEFINE_SEQUENCE(DateTimeType, kCommonModule, -335,
                     FIELD(year),
                     FIELD(month),
                     FIELD(day),
                     FIELD(hour),
                     FIELD(minute),
                     FIELD(second));

}  // namespace tavo
