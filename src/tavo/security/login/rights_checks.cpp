#include "tavo/security/login/rights_checks.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnZoltRight, kCommonModule, -112,
                     FIELD(otid),
                     FIELD(ostid),
                     FIELD(oid),
                     FIELD(cmdid));

TAVO_DEFINE_SEQUENCE(AsnSMRightInfo, kCommonModule, -390,
                     FIELD(userid),
                     FIELD(otid),
                     FIELD(ostid),
                     FIELD(oid),
                     FIELD(cmdid));

TAVO_DEFINE_SEQUENCE(AsnSMUserRightInfo, kCommonModule, -427,
                     FIELD(username),
                     FIELD(otid),
                     FIELD(ostid),
                     FIELD(oid),
                     FIELD(cmdid));

TAVO_DEFINE_LIST(AsnZoltRightCheckReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnZoltRightCheckReq, kCommonModule, -1349,
                     FIELD(token).secret(),
                     FIELD(rightList).tag(0).optional());

TAVO_DEFINE_LIST(AsnZoltRightCheckRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnZoltRightCheckRsp, kCommonModule, -1352,
                     FIELD(result),
                     FIELD(rightList));

TAVO_DEFINE_LIST(AsnSMRightCheckReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSMRightCheckReq, kCommonModule, -2530,
                     FIELD(rightList));

TAVO_DEFINE_SEQUENCE(AsnSMRightCheckRsp, kCommonModule, -2533,
                     FIELD(result));

TAVO_DEFINE_LIST(AsnSMUserRightCheckReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSMUserRightCheckReq, kCommonModule, -2649,
                     FIELD(rightList));

}  // namespace tavo
