#include "tavo/device/attributes/snmp_engine.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfResetSnmpEngineIDReq, kCommonModule, -168,
                     FIELD(iDevID),
                     FIELD(strEngineID),
                     FIELD(iExtPara).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfUpdateSnmpEngineIDReq, kCommonModule, -1455,
                     FIELD(iDevID),
                     FIELD(strEngineID));

TAVO_DEFINE_LIST(AsnEmsIfResetSnmpEngineIDSeqReq);

TAVO_DEFINE_LIST(AsnTopoIfRefreshDevSnmpParaReq);

}  // namespace tavo
