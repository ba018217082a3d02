#include "tavo/device/lifecycle/addition.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnAddSnmpDevReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnAddSnmpDevReq, kCommonModule, -1016,
                     FIELD(iUserID),
                     FIELD(strDevIP),
                     FIELD(strDevIPMask),
                     FIELD(strDevName),
                     FIELD(strPhyPath),
                     FIELD(oSnmp),
                     FIELD(strComment),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(oDevTypeSet).tag(0).optional(),
                     FIELD(oDevInfoEx).tag(1).optional(),
                     FIELD(iEmState).tag(2).optional(),
                     FIELD(oZoneInfo).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional(),
                     FIELD(strTaskRemark).tag(5).optional(),
                     FIELD(oParamMap).tag(6).optional(),
                     FIELD(strSecuClass).tag(9).optional());

TAVO_DEFINE_SEQUENCE(AsnAddMmlDevReq, kCommonModule, -1517,
                     FIELD(iUserID),
                     FIELD(strDevIP),
                     FIELD(strDevIPMask),
                     FIELD(strDevName),
                     FIELD(strPhyPath),
                     FIELD(iMPort),
                     FIELD(iWPort),
                     FIELD(iSPort),
                     FIELD(strUserName),
                     FIELD(strUserPwd).secret(),
                     FIELD(strComment),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(oDevType).tag(0).optional(),
                     FIELD(oDevInfoEx).tag(1).optional(),
                     FIELD(iEmState).tag(2).optional(),
                     FIELD(oZoneInfo).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional(),
                     FIELD(iSecurityProtocol).tag(5).optional());

TAVO_DEFINE_SEQUENCE(AsnAddXmlDevReq, kCommonModule, -1532,
                     FIELD(iUserID),
                     FIELD(strDevIP),
                     FIELD(strDevIPMask),
                     FIELD(strDevName),
                     FIELD(strPhyPath),
                     FIELD(strUserName),
                     FIELD(strUserPwd).secret(),
                     FIELD(strComment),
                     FIELD(iPosX),
                     FIELD(iPosY),
                     FIELD(oDevType).tag(0).optional(),
                     FIELD(oDevInfoEx).tag(1).optional(),
                     FIELD(iEmState).tag(2).optional(),
                     FIELD(oZoneInfo).tag(3).optional(),
                     FIELD(strNodeAlias).tag(4).optional());

}  // namespace tavo
