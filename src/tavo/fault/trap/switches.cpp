#include "tavo/fault/trap/switches.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnToFaultDmQryAlmSyncStruct, kCommonModule, -2411,
                     FIELD(uUserID));

TAVO_DEFINE_SEQUENCE(AsnToFaultDmQryAlmSyncResultStruct, kCommonModule, -2414,
                     FIELD(errMsg),
                     FIELD(ucInterruptSynFlag),
                     FIELD(ucRestartSynFlag));

TAVO_DEFINE_SEQUENCE(AsnToFaultDmSetAlmSyncStruct, kCommonModule, -2419,
                     FIELD(ulUserID),
                     FIELD(ucInterruptSynFlag),
                     FIELD(ucRestartSynFlag));

TAVO_DEFINE_SEQUENCE(AsnToFaultDmQryAlmEventLevelReq, kCommonModule, -2404,
                     FIELD(uUserID));

TAVO_DEFINE_SEQUENCE(AsnToFaultDmQryAlmEventLevelRsp, kCommonModule, -2407,
                     FIELD(errMsg),
                     FIELD(ucLevelNum));

}  // namespace tavo
