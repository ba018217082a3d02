#include "tavo/topology/map/creation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfCreateSubmapReqSeqOf);
TAVO_DEFINE_LIST(AsnMapIfCreateSubmapReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfCreateSubmapReq, kCommonModule, -2019,
                     FIELD(iUserID),
                     FIELD(oSubmap),
                     FIELD(oSubmapIDSet).tag(0),
                     FIELD(oNodeIDSet).tag(1),
                     FIELD(strSecurityDescriptor).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnMapIfCreateSubmapByIDReq, kCommonModule, -2110,
                     FIELD(iUserID),
                     FIELD(iFlag),
                     FIELD(oSubmap));

TAVO_DEFINE_SEQUENCE(AsnMapIfCreateNodeByIDReq, kCommonModule, -2119,
                     FIELD(iUserID),
                     FIELD(iFlag),
                     FIELD(oNode));

TAVO_DEFINE_SEQUENCE(AsnMapIfCreateLinkByIDReq, kCommonModule, -2124,
                     FIELD(iUserID),
                     FIELD(iFlag),
                     FIELD(oLink));

}  // namespace tavo
