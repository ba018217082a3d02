#include "tavo/device/attributes/ssl.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSSLPara, kCommonModule, -162,
                     FIELD(iEnableSSL).tag(0).optional(),
                     FIELD(iProtocolVersion).tag(1).optional(),
                     FIELD(iEcryptLevel).tag(2).optional(),
                     FIELD(iEnableAuthPeer).tag(3).optional(),
                     FIELD(iEnableSessionReuse).tag(4).optional(),
                     FIELD(iEnableSSLPortAutoAdapt).tag(5).optional(),
                     FIELD(iSessionTimeout).tag(6).optional(),
                     FIELD(iCertificateDisposeState).tag(7).optional(),
                     FIELD(strCertificatePath).tag(8).optional());

TAVO_DEFINE_SEQUENCE(AsnDevSSLPara, kCommonModule, -511,
                     FIELD(iDevID),
                     FIELD(oSSLPara));

TAVO_DEFINE_LIST(AsnMapIfDevSSLParaInqReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfDevSSLParaInqReq, kCommonModule, -1406,
                     FIELD(iUserID),
                     FIELD(iDevIDSet));

TAVO_DEFINE_LIST(AsnMapIfDevSSLParaInqRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfDevSSLParaInqResp, kCommonModule, -1410,
                     FIELD(iResult),
                     FIELD(oSSLPara));

TAVO_DEFINE_LIST(AsnMapIfSetDevSSLParaReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfSetDevSSLParaReq, kCommonModule, -1414,
                     FIELD(iUserID),
                     FIELD(oSSLPara));

}  // namespace tavo
