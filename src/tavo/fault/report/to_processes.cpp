#include "tavo/fault/report/to_processes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnSvrToOtherQryRespResultStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSvrToOtherQryRespResultStrc, kCommonModule, -1083,
                     FIELD(ulSerialNo),
                     FIELD(ulDevSerialNo),
                     FIELD(ulNodeType),
                     FIELD(ulDevID),
                     FIELD(ucDevType),
                     FIELD(ulFaultID),
                     FIELD(ucSeverity),
                     FIELD(ucFunctionType),
                     FIELD(ucEventType),
                     FIELD(strName),
                     FIELD(ulReasonID),
                     FIELD(strReason),
                     FIELD(strRepair),
                     FIELD(strMeaning),
                     FIELD(ucFaultFlag).tag(0).optional(),
                     FIELD(faultTime),
                     FIELD(ackTime).tag(1).optional(),
                     FIELD(clearTime).tag(2).optional(),
                     FIELD(neZone),
                     FIELD(strAckUserName).tag(3).optional(),
                     FIELD(strLocation),
                     FIELD(strFdn).tag(5).optional(),
                     FIELD(strPara),
                     FIELD(strDetail),
                     FIELD(addiInfoList).tag(4).optional(),
                     FIELD(rootCauseAlarmIndication));

TAVO_DEFINE_LIST(AsnSvrToOtherQryRespResultList);

TAVO_DEFINE_SEQUENCE(AsnSvrToOtherFaultStatusRpt, kCommonModule, -613,
                     FIELD(ulSerialNo),
                     FIELD(ulStatus),
                     FIELD(ackTime).tag(0).optional(),
                     FIELD(strAckUserName).tag(1).optional());

TAVO_DEFINE_LIST(AsnSvrToOtherFaultStatusList);

}  // namespace tavo
