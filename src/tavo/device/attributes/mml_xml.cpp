/*
 * Describes the MML and XML access parameters, first on their own, then paired with a device ID,
 * and last inside the requests that store or test the MML ones.
 */
#include "tavo/device/attributes/mml_xml.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

// iSecurityProtocol needs no tag: it is the only optional field and comes last, so whatever
// follows strOfficeName must be it.
TAVO_DEFINE_SEQUENCE(AsnMmlPara, kCommonModule, -150,
                     FIELD(iMPort),
                     FIELD(iAPort),
                     FIELD(iSPort),
                     FIELD(strUserName),
                     FIELD(strUserPwd).secret(),
                     FIELD(strOfficeName),
                     FIELD(iSecurityProtocol).optional());

TAVO_DEFINE_SEQUENCE(AsnXmlPara, kCommonModule, -158,
                     FIELD(strUserName),
                     FIELD(strUserPwd).secret());

TAVO_DEFINE_SEQUENCE(AsnDevMMLPara, kCommonModule, -519,
                     FIELD(iDevID),
                     FIELD(oMmlPara));

TAVO_DEFINE_SEQUENCE(AsnDevXMLPara, kCommonModule, -1422,
                     FIELD(iDevID),
                     FIELD(oXmlPara));

TAVO_DEFINE_LIST(AsnMapIfSetDevMmlParaReqSeqOf);
// Here oMmlPara is a list and can cover several devices; in AsnTestDevMmlParaReq below, the field
// of the same name is a single record.
TAVO_DEFINE_SEQUENCE(AsnMapIfSetDevMmlParaReq, kCommonModule, -1418,
                     FIELD(iUserID),
                     FIELD(oMmlPara));

TAVO_DEFINE_SEQUENCE(AsnTestDevMmlParaReq, kCommonModule, -1447,
                     FIELD(iUserID),
                     FIELD(oMmlPara));

}  // namespace tavo
