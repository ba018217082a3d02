#include "tavo/fault/report/errors.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnPekkSUnionError, kCommonModule, -713,
                     FIELD(lSerialNo),
                     FIELD(lSessionID),
                     FIELD(lErrorCode),
                     FIELD(ucOPType),
                     FIELD(strDetail).tag(0).optional(),
                     FIELD(strReserved).tag(1).optional());

TAVO_DEFINE_LIST(AsnPekkSErrorSeqOf);
TAVO_DEFINE_LIST(AsnPekkSErrorSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnPekkSError, kCommonModule, -1164,
                     FIELD(lError),
                     FIELD(lDetail),
                     FIELD(successList).tag(0).optional(),
                     FIELD(errorList).tag(1).optional());

TAVO_DEFINE_LIST(AsnPekkSUnionErrorSructSeqOf);
TAVO_DEFINE_LIST(AsnPekkSUnionErrorSructSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnPekkSUnionErrorSruct, kCommonModule, -2166,
                     FIELD(errorCode),
                     FIELD(successList),
                     FIELD(errorList));

}  // namespace tavo
