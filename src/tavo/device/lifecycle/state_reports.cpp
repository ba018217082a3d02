#include "tavo/device/lifecycle/state_reports.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnDevStateUpdata, kCommonModule, -1324,
                     FIELD(resDN),
                     FIELD(iState));

TAVO_DEFINE_SEQUENCE(AsnTopoUpdateDevMamageState, kCommonModule, -2181,
                     FIELD(iUserID).tag(0).optional(),
                     FIELD(iDevID),
                     FIELD(strNodeID).tag(1).optional(),
                     FIELD(iEmState));

TAVO_DEFINE_SEQUENCE(AsnEmsIfDevChangeReq, kCommonModule, -1851,
                     FIELD(iDevID),
                     FIELD(iDevChangeType));

}  // namespace tavo
