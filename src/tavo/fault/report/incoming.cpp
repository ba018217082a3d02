#include "tavo/fault/report/incoming.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSyncIndex, kCommonModule, -573,
                     FIELD(hIndex),
                     FIELD(lIndex));

TAVO_DEFINE_LIST(AsnSyncIndexList);

TAVO_DEFINE_LIST(AsnOtherToSvrFaultRptStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnOtherToSvrFaultRptStrc, kCommonModule, -1041,
                     FIELD(lDevSerialNo),
                     FIELD(lNodeType),
                     FIELD(lAlarmGroupID),
                     FIELD(cFaultClass),
                     FIELD(cFaultLevel),
                     FIELD(cFaultFunction),
                     FIELD(sFaultID),
                     FIELD(sReasonID),
                     FIELD(faultDateTm),
                     FIELD(strFdn),
                     FIELD(strPara),
                     FIELD(strDetail),
                     FIELD(strDevIP),
                     FIELD(cFaultFlag),
                     FIELD(addiInfoList).tag(0).optional(),
                     FIELD(lUseThisDefFlag).tag(1).optional(),
                     FIELD(syncIndex).tag(2).optional(),
                     FIELD(strAckUserName).tag(3).optional(),
                     FIELD(strClearUserName).tag(4).optional());

TAVO_DEFINE_LIST(AsnOtherToSvrFaultRptList);

TAVO_DEFINE_SEQUENCE(AsnOtherToSvrFaultRpt, kCommonModule, -1273,
                     FIELD(rootAlarm),
                     FIELD(relaAlarm).optional());

TAVO_DEFINE_LIST(AsnOtherToSvrFaultRptReqList);

TAVO_DEFINE_SEQUENCE(AsnSvrFaultToOtherAckRsp, kCommonModule, -2370,
                     FIELD(processStatus),
                     FIELD(processPercent),
                     FIELD(sucAlmSynIdxLst).optional());

}  // namespace tavo
