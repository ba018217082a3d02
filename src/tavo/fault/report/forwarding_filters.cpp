#include "tavo/fault/report/forwarding_filters.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnOtherToFMRegisteEFDCondition, kCommonModule, -582,
                     FIELD(lNodeType),
                     FIELD(cDevType),
                     FIELD(lstFaultClass),
                     FIELD(lstFaultLevel),
                     FIELD(lstFaultFunction),
                     FIELD(lstFaultID),
                     FIELD(strFdn),
                     FIELD(cEnableRule).tag(0).optional());

TAVO_DEFINE_LIST(AsnOtherToFMRegisteEFDList);

TAVO_DEFINE_SEQUENCE(AsnOtherToFMRegisteResp, kCommonModule, -1681,
                     FIELD(ucResult));

}  // namespace tavo
