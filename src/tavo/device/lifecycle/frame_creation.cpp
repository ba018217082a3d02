#include "tavo/device/lifecycle/frame_creation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnEmsIfCreateFrameSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateFrame, kCommonModule, -1266,
                     FIELD(aNode),
                     FIELD(oResReqLst).tag(0).optional());

TAVO_DEFINE_LIST(AsnEmsIfCreateDevExReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateDevExReq, kCommonModule, -1292,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(strDevSysOID),
                     FIELD(strDevIPAddr),
                     FIELD(strDevMACAddr),
                     FIELD(strDevName),
                     FIELD(strDevSubnetMask),
                     FIELD(oSnmp).tag(0).optional(),
                     FIELD(oMml).tag(1).optional(),
                     FIELD(oXml).tag(2).optional(),
                     FIELD(oDevInfoEx).tag(3).optional(),
                     FIELD(iContainerType).tag(4).optional(),
                     FIELD(oCreateFrameLst).tag(5).optional(),
                     FIELD(strDevDetailVersion).tag(6).optional(),
                     FIELD(iPort).tag(7).optional(),
                     FIELD(oZoneInfo).tag(8).optional(),
                     FIELD(iResNumber).tag(9).optional(),
                     FIELD(oSSLPara).tag(10).optional(),
                     FIELD(strSecuClass).tag(11).optional(),
                     FIELD(strCodeSet).tag(12).optional(),
                     FIELD(lstAttr).tag(13).optional(),
                     FIELD(asnKey2Val).tag(14).optional());

TAVO_DEFINE_LIST(AsnEmsIfLstCreateDevEx);

TAVO_DEFINE_SEQUENCE(AsnEmsIfBatchCreateDevExReq, kCommonModule, -1613,
                     FIELD(lstDev));

}  // namespace tavo
