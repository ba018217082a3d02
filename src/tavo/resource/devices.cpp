#include "tavo/resource/devices.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnResIfQueryDevIPAndMACReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfQueryDevIPAndMACReq, kCommonModule, -2635,
                     FIELD(aResID));

TAVO_DEFINE_SEQUENCE(AsnResIfDevInfo, kCommonModule, -421,
                     FIELD(iDevID),
                     FIELD(strDevIPAddr),
                     FIELD(strDevMACAddr),
                     FIELD(strDevName));

TAVO_DEFINE_LIST(AsnResIfQueryIPAndMACAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfQueryIPAndMACAck, kCommonModule, -2638,
                     FIELD(iReturnCode),
                     FIELD(aDevInfo));

TAVO_DEFINE_LIST(AsnResIfAddDevMaintanceInfoReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResIfAddDevMaintanceInfoReq, kCommonModule, -1969,
                     FIELD(iUserID),
                     FIELD(aDevMaintenanceInfo));

TAVO_DEFINE_SEQUENCE(AsnBatchDelMaintanceInfoReq, kCommonModule, -1973,
                     FIELD(oMinReserve1),
                     FIELD(oMaxReserve1));

TAVO_DEFINE_SEQUENCE(AsnResIfDelDevByTopoReq, kCommonModule, -254,
                     FIELD(iUserID),
                     FIELD(iDevID));

TAVO_DEFINE_LIST(AsnBatchDeleteDevReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchDeleteDevReq, kCommonModule, -1902,
                     FIELD(aDevInfo));

}  // namespace tavo
