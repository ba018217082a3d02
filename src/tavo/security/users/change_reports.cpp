#include "tavo/security/users/change_reports.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(UserUnManageableChangeRptSeqOf);
TAVO_DEFINE_LIST(UserUnManageableChangeRptSeqOf1);
TAVO_DEFINE_SEQUENCE(UserUnManageableChangeRpt, kCommonModule, -1320,
                     FIELD(iStyle),
                     FIELD(iUserID),
                     FIELD(oAddUnManageableRightList).tag(0).optional(),
                     FIELD(oDelUnManageableRightList).tag(1).optional());

TAVO_DEFINE_LIST(AsnNotifySecuChangeSeqOf);
TAVO_DEFINE_LIST(AsnNotifySecuChangeSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnNotifySecuChange, kCommonModule, -2437,
                     FIELD(sessionUserID),
                     FIELD(cmdID),
                     FIELD(result),
                     FIELD(userIDList).tag(0).optional(),
                     FIELD(paraList).tag(1).optional());

}  // namespace tavo
