#include "tavo/topology/ems/subnets.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfCreateSubnetReq, kCommonModule, -1558,
                     FIELD(iUserID),
                     FIELD(oSubmap));

TAVO_DEFINE_SEQUENCE(AsnTopoCreateSubnetAck, kCommonModule, -1562,
                     FIELD(iReturnCode),
                     FIELD(strSubmapID),
                     FIELD(strErrInfo).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfGetSubnetReq, kCommonModule, -1566,
                     FIELD(iRecNum),
                     FIELD(strObjID));

TAVO_DEFINE_LIST(AsnEmsIfGetSubnetRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetSubnetResp, kCommonModule, -1570,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(aSubmapSet));

TAVO_DEFINE_SEQUENCE(AsnSubmapReturnCode, kCommonModule, -1605,
                     FIELD(strSubmapID),
                     FIELD(iReturnCode));

}  // namespace tavo
