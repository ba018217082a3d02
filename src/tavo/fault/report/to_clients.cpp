#include "tavo/fault/report/to_clients.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnSvrToCltFaultRptStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSvrToCltFaultRptStrc, kCommonModule, -1105,
                     FIELD(strAckUserName).tag(0).optional(),
                     FIELD(strEndUserName).tag(5).optional(),
                     FIELD(ulTypeEnd),
                     FIELD(lSerialNo),
                     FIELD(lDevSerialNo),
                     FIELD(lNodeType),
                     FIELD(cDevType),
                     FIELD(ulResMainType),
                     FIELD(ulResSubType),
                     FIELD(lFaultID),
                     FIELD(lReasonID),
                     FIELD(cFaultClass),
                     FIELD(cFaultFuncClass),
                     FIELD(cFaultLevel),
                     FIELD(strHostIP),
                     FIELD(cFaultFlag).tag(1).optional(),
                     FIELD(faultArriveTm),
                     FIELD(faultStartTm),
                     FIELD(faultAckTm).tag(2).optional(),
                     FIELD(faultRecoverTm).tag(3).optional(),
                     FIELD(strFdn),
                     FIELD(strPara),
                     FIELD(strDetail),
                     FIELD(isOverlapFault).tag(4).optional(),
                     FIELD(addiInfoList).tag(6).optional(),
                     FIELD(ucIsMasked),
                     FIELD(devTimeZone),
                     FIELD(strAlarmNotation).tag(7).optional());

TAVO_DEFINE_LIST(AsnSvrToCltFaultRptList);

TAVO_DEFINE_LIST(AsnSvrToCltUpdateAddiInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSvrToCltUpdateAddiInfo, kCommonModule, -1136,
                     FIELD(serialNoList),
                     FIELD(addiInfoList));

TAVO_DEFINE_LIST(AsnSvrToCltUpdateAddiInfoInform);

}  // namespace tavo
