#include "tavo/device/lifecycle/deletion.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfDelDevReq, kCommonModule, -176,
                     FIELD(iUserID),
                     FIELD(iDevID));

TAVO_DEFINE_LIST(AsnEmsIfLstDelDev);

TAVO_DEFINE_SEQUENCE(AsnEmsIfBatchDelDevReq, kCommonModule, -1616,
                     FIELD(lstDev));

TAVO_DEFINE_SEQUENCE(AsnDelDevReq, kCommonModule, -1544,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(strDevName));

TAVO_DEFINE_LIST(AsnTopoIfDelDevByIPAddrReq);

TAVO_DEFINE_SEQUENCE(AsnRefreshDevReq, kCommonModule, -1549,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(strDevName),
                     FIELD(strObjectID).tag(0).optional(),
                     FIELD(strParentID).tag(1).optional());

TAVO_DEFINE_LIST(AsnEmsIfCheckDevExistReq);

TAVO_DEFINE_NUMBER(AsnDevExistInt);
TAVO_DEFINE_SEQUENCE(AsnDevExist, kCommonModule, -542,
                     FIELD(iDevID),
                     FIELD(iExistFlag));

TAVO_DEFINE_LIST(AsnEmsIfCheckDevExistAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfCheckDevExistAck, kCommonModule, -1554,
                     FIELD(iReturnCode),
                     FIELD(oDevSet));

}  // namespace tavo
