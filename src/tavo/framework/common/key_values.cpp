/*
 * Gives the engine field tables for the keyed records, and the lists their type names.
 */
#include "tavo/framework/common/key_values.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnPara, kCommonModule, -327,
                     FIELD(name),
                     FIELD(value));

TAVO_DEFINE_LIST(AsnParaList);

TAVO_DEFINE_SEQUENCE(AsnTMKEY2SVAL, kCommonModule, -118,
                     FIELD(asnKey),
                     FIELD(asnVal));

TAVO_DEFINE_LIST(AsnMAPTMKEY2SVAL);

// With only a number sent, tag 1 fails to match strValue, which is skipped, and the same
// identifier then matches iValue.
TAVO_DEFINE_SEQUENCE(AsnMapItem, kCommonModule, -100,
                     FIELD(key),
                     FIELD(strValue).tag(0).optional(),
                     FIELD(iValue).tag(1).optional());

TAVO_DEFINE_LIST(AsnMap);

TAVO_DEFINE_LIST(ASNULList);

TAVO_DEFINE_LIST(ASNSTRINGS);

TAVO_DEFINE_LIST(ASNUSList);

}  // namespace tavo
