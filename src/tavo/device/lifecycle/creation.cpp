#include "tavo/device/lifecycle/creation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnEmsIfCreateDevReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateDevReq, kCommonModule, -1214,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(strDevSysOID),
                     FIELD(strDevIPAddr),
                     FIELD(strDevMACAddr),
                     FIELD(strDevName),
                     FIELD(strDevSubnetMask),
                     FIELD(aNodeList),
                     FIELD(oSnmp).tag(0).optional(),
                     FIELD(oMml).tag(1).optional(),
                     FIELD(oXml).tag(2).optional(),
                     FIELD(oDevInfoEx).tag(3).optional(),
                     FIELD(strDevDetailVersion).tag(4).optional(),
                     FIELD(iPort).tag(5).optional(),
                     FIELD(oZoneInfo).tag(6).optional(),
                     FIELD(iResNumber).tag(7).optional(),
                     FIELD(oSSLPara).tag(8).optional(),
                     FIELD(strSecuClass).tag(9).optional(),
                     FIELD(strCodeSet).tag(10).optional(),
                     FIELD(lstAttr).tag(11).optional(),
                     FIELD(asnKey2Val).tag(12).optional().eitherForm());

TAVO_DEFINE_LIST(AsnDeviceInfoList);

}  // namespace tavo
