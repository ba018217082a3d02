#include "tavo/fault/report/forwarded.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnAdditionInfo, kCommonModule, -591,
                     FIELD(strName),
                     FIELD(strValue));

TAVO_DEFINE_LIST(AsnForwardFaultRptStrcSeqOf);
TAVO_DEFINE_LIST(AsnForwardFaultRptStrcSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnForwardFaultRptStrc, kCommonModule, -1057,
                     FIELD(lSerialNo),
                     FIELD(strHostIP),
                     FIELD(additionInfo),
                     FIELD(lDevSerialNo),
                     FIELD(lNodeType),
                     FIELD(cDevType),
                     FIELD(cFaultClass),
                     FIELD(cFaultLevel),
                     FIELD(cFaultFunction),
                     FIELD(sFaultID),
                     FIELD(sReasonID),
                     FIELD(faultDateTm),
                     FIELD(iNETmZone),
                     FIELD(strFdn),
                     FIELD(strPara),
                     FIELD(strDetail),
                     FIELD(addiInfoList).tag(4).optional(),
                     FIELD(cFaultFlag),
                     FIELD(cTypeEnd),
                     FIELD(cTypeAck),
                     FIELD(strAckUserName).tag(0).optional(),
                     FIELD(strEndUserName).tag(1).optional(),
                     FIELD(lAckTime).tag(2).optional(),
                     FIELD(lEndTime).tag(3).optional(),
                     FIELD(rootCauseAlarmIndication));

TAVO_DEFINE_LIST(AsnForwardFaultRptList);

TAVO_DEFINE_SEQUENCE(AsnForwardFaultRecoverRptStrc, kCommonModule, -867,
                     FIELD(lSerialNo),
                     FIELD(sFaultID),
                     FIELD(cHaveDevSerialNo),
                     FIELD(lDevSerialNo),
                     FIELD(strFdn),
                     FIELD(strPara),
                     FIELD(lResMainType),
                     FIELD(lResSubType));

TAVO_DEFINE_LIST(AsnForwardFaultRecoverRptList);

}  // namespace tavo
