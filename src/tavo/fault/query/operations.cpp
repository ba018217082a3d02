#include "tavo/fault/query/operations.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnNBOperateFaultStrcReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNBOperateFaultStrcReq, kCommonModule, -1684,
                     FIELD(lSerialNos),
                     FIELD(lUserID),
                     FIELD(strUserName));

TAVO_DEFINE_LIST(AsnNBOperateFaultStrcRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNBOperateFaultStrcRsp, kCommonModule, -1689,
                     FIELD(iErrorCode),
                     FIELD(lSerialNos));

TAVO_DEFINE_SEQUENCE(AsnNBOperateOnePairResultStrc, kCommonModule, -639,
                     FIELD(lSerialNo),
                     FIELD(lOperateResult));

TAVO_DEFINE_LIST(AsnNBOperateOnePairResultStrcList);

TAVO_DEFINE_SEQUENCE(AsnNBOneByOneAckAlmStrcReq, kCommonModule, -1793,
                     FIELD(lstSerialNo),
                     FIELD(lUserID).tag(0).optional(),
                     FIELD(strAckUserName).tag(1).optional());

TAVO_DEFINE_LIST(AsnTopoOIDList);

TAVO_DEFINE_SEQUENCE(AsnOtherOperateFaultStrcReq, kCommonModule, -1773,
                     FIELD(lstSerialNo),
                     FIELD(lstTopoOID),
                     FIELD(lOperateType),
                     FIELD(lUserID).tag(0).optional(),
                     FIELD(strUserName).tag(1).optional(),
                     FIELD(faultDateTm).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnSvrToOtherChkAlmResult, kCommonModule, -608,
                     FIELD(ulSerialNo),
                     FIELD(ulStatus),
                     FIELD(clearTime));

TAVO_DEFINE_LIST(AsnSvrToOtherChkAlmResultList);

TAVO_DEFINE_SEQUENCE(AsnSvrToOtherChkAlmRsp, kCommonModule, -1769,
                     FIELD(ulErrorCode),
                     FIELD(chkResults));

TAVO_DEFINE_SEQUENCE(AsnPekkSUserID, kCommonModule, -1790,
                     FIELD(lUserID));

}  // namespace tavo
