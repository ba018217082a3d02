#include "tavo/device/lifecycle/shelves.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSubFrameTab, kCommonModule, -723,
                     FIELD(resDN),
                     FIELD(iFrameID));

TAVO_DEFINE_LIST(AsnCreateShelfDevReqSeqOf);
TAVO_DEFINE_LIST(AsnCreateShelfDevReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnCreateShelfDevReq, kCommonModule, -2185,
                     FIELD(iUserID),
                     FIELD(strDevName),
                     FIELD(strPhyPath),
                     FIELD(strComment),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(oDevType).tag(0).optional(),
                     FIELD(oDevInfoEx).tag(1).optional(),
                     FIELD(oFrameLst).tag(2).optional(),
                     FIELD(oShelfInfo).tag(3).optional());

TAVO_DEFINE_LIST(AsnConfigShelfReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnConfigShelfReq, kCommonModule, -2209,
                     FIELD(iUserID),
                     FIELD(iSheftID),
                     FIELD(oFrameLst).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsConfigShelfReq, kCommonModule, -2213,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(oAddResTree).tag(0).optional());

}  // namespace tavo
