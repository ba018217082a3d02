#include "tavo/device/lifecycle/batches.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnBatchCreateDeviceInfoReq, kCommonModule, -2160,
                     FIELD(oDeviceInfo));

TAVO_DEFINE_SEQUENCE(AsnBatchDeleteDeviceInfoReq, kCommonModule, -2163,
                     FIELD(oDeviceInfo));

TAVO_DEFINE_LIST(AsnBatchCreateDevReq);

}  // namespace tavo
