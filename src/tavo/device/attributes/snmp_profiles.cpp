#include "tavo/device/attributes/snmp_profiles.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnDefaultSnmpPara, kCommonModule, -523,
                     FIELD(szProfileName),
                     FIELD(oSnmpPara));

TAVO_DEFINE_NUMBER(AsnDefaultSnmpParaKeyInt);
TAVO_DEFINE_SEQUENCE(AsnDefaultSnmpParaKey, kCommonModule, -546,
                     FIELD(szProfileName),
                     FIELD(iVersion).optional());

TAVO_DEFINE_NUMBER(AsnDefaultSnmpSetParaInt);
TAVO_DEFINE_SEQUENCE(AsnDefaultSnmpSetPara, kCommonModule, -1426,
                     FIELD(iOperType),
                     FIELD(oSnmpPara));

TAVO_DEFINE_LIST(AsnMapIfQueryDftParaReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfQueryDftParaReq, kCommonModule, -1585,
                     FIELD(iLoginiUserID).optional(),
                     FIELD(lstSnmpPara).optional());

TAVO_DEFINE_LIST(AsnMapIfQueryDftParaRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfQueryDftParaResp, kCommonModule, -1587,
                     FIELD(iResult),
                     FIELD(oSnmpPara));

}  // namespace tavo
