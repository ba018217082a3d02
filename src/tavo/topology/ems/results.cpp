#include "tavo/topology/ems/results.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnTopoObjectOperResult, kCommonModule, -306,
                     FIELD(iTopoObjType),
                     FIELD(iErrorCode),
                     FIELD(strObjectID).tag(0).optional(),
                     FIELD(strObjectParentID).tag(1).optional(),
                     FIELD(iView).tag(2).optional(),
                     FIELD(strObjectName).tag(3).optional());

TAVO_DEFINE_LIST(AsnTopoObjOperRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnTopoObjOperRsp, kCommonModule, -755,
                     FIELD(iReturnCode),
                     FIELD(lstObjResult));

TAVO_DEFINE_LIST(AsnTopoCommonBatchRspSeqOf);
TAVO_DEFINE_LIST(AsnTopoCommonBatchRspSeqOf1);
TAVO_DEFINE_LIST(AsnTopoCommonBatchRspSeqOf2);
TAVO_DEFINE_SEQUENCE(AsnTopoCommonBatchRsp, kCommonModule, -2247,
                     FIELD(iReturnCode),
                     FIELD(lstSubmapResult),
                     FIELD(lstNodeResult),
                     FIELD(lstLinkResult),
                     FIELD(strReserve).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsObjRet, kCommonModule, -198,
                     FIELD(strObjID),
                     FIELD(strParentObjID),
                     FIELD(iRet),
                     FIELD(strErrInfo).tag(0).optional());

TAVO_DEFINE_LIST(AsnEmsLstObjRet);

TAVO_DEFINE_SEQUENCE(AsnEmsObjResp, kCommonModule, -1609,
                     FIELD(iReturnCode),
                     FIELD(lstRet));

TAVO_DEFINE_SEQUENCE(AsnTopoRespMsg, kCommonModule, -1013,
                     FIELD(iReturnCode),
                     FIELD(strReserveID).tag(0).optional(),
                     FIELD(strErrInfo).tag(1).optional(),
                     FIELD(lstRet).tag(2).optional());

}  // namespace tavo
