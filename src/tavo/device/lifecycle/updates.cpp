#include "tavo/device/lifecycle/updates.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfUpdateDevReq, kCommonModule, -539,
                     FIELD(iDevID),
                     FIELD(strDevSubnetMask).tag(0).optional(),
                     FIELD(strDevIPAddr).tag(1).optional(),
                     FIELD(strDevMACAddr).tag(2).optional(),
                     FIELD(strDevName).tag(3).optional(),
                     FIELD(iPort).tag(4).optional(),
                     FIELD(iDevVersion).tag(5).optional(),
                     FIELD(lstDevRole).tag(6).optional(),
                     FIELD(iDevTypeID).tag(7).optional(),
                     FIELD(strDevSysOID).tag(8).optional(),
                     FIELD(aNodeAttr).tag(9).optional(),
                     FIELD(strCodeSet).tag(10).optional(),
                     FIELD(strDevDetailVersion).tag(11).optional());

TAVO_DEFINE_LIST(AsnEmsIfUpdateDev);

TAVO_DEFINE_SEQUENCE(AsnEmsIfBatchUpdateDevReq, kCommonModule, -1459,
                     FIELD(lstDevProperty));

TAVO_DEFINE_SEQUENCE(AsnEmsIfSetDevLocationParaReq, kCommonModule, -2002,
                     FIELD(iDevID),
                     FIELD(iPort).tag(0).optional(),
                     FIELD(szLocation).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnMapIfModDevIPAddrNotify, kCommonModule, -1378,
                     FIELD(iDevID),
                     FIELD(strDevIPAddr),
                     FIELD(strDevSubnetMask));

}  // namespace tavo
