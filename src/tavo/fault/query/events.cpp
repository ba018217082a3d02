#include "tavo/fault/query/events.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnAlmKeyStrc, kCommonModule, -561,
                     FIELD(cDevType),
                     FIELD(sAlmID));

TAVO_DEFINE_LIST(AsnAlmKeyList);

TAVO_DEFINE_LIST(AsnAlmQryExtendConditionSeqOf);
TAVO_DEFINE_SEQUENCE(AsnAlmQryExtendCondition, kCommonModule, -617,
                     FIELD(strExtFieldName),
                     FIELD(lstStrExtFieldValue),
                     FIELD(ucExtFieldType),
                     FIELD(ucIsNotFalg),
                     FIELD(ucCompareType));

TAVO_DEFINE_LIST(AsnLstAlmQryExtendCondition);

TAVO_DEFINE_LIST(AsnOtherToSvrQryAlmEventReqSeqOf);
TAVO_DEFINE_LIST(AsnOtherToSvrQryAlmEventReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnOtherToSvrQryAlmEventReq, kCommonModule, -1242,
                     FIELD(ucTypeFlag),
                     FIELD(lstSeverity).tag(0).optional(),
                     FIELD(lstFunctionType).tag(1).optional(),
                     FIELD(lstEventType).tag(2).optional(),
                     FIELD(lstStatus).tag(3).optional(),
                     FIELD(lstFaultID).tag(4).optional(),
                     FIELD(occurBeginTm),
                     FIELD(occurEndTm),
                     FIELD(recoverBeginTm).tag(5).optional(),
                     FIELD(recoverEndTm).tag(6).optional(),
                     FIELD(lstTopoOID),
                     FIELD(strPara),
                     FIELD(asnExtQryCon).tag(7).optional(),
                     FIELD(rCorflag).tag(8).optional(),
                     FIELD(resTypeFlag).tag(9).optional(),
                     FIELD(lstSerialNo).tag(10).optional(),
                     FIELD(addiInfoList).tag(11).optional());

TAVO_DEFINE_SEQUENCE(AsnSvrToOtherQryResp, kCommonModule, -1721,
                     FIELD(ulErrorCode),
                     FIELD(ulFrameTotal),
                     FIELD(ulFrameNo),
                     FIELD(lstItem));

}  // namespace tavo
