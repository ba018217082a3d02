#include "tavo/fault/trap/synchronisation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(ASNTimeRange, kCommonModule, -595,
                     FIELD(startTime).tag(0).optional(),
                     FIELD(endTime).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnFaultTimeRange, kCommonModule, -2424,
                     FIELD(beginTime),
                     FIELD(endTime));

TAVO_DEFINE_LIST(AsnManuRecoverSyncReqStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnManuRecoverSyncReqStrc, kCommonModule, -1145,
                     FIELD(lSerialNo),
                     FIELD(sFaultID),
                     FIELD(lNodeType),
                     FIELD(cDevType),
                     FIELD(lDevSerialNo),
                     FIELD(cHaveDevSerialNo),
                     FIELD(strFdn),
                     FIELD(strPara),
                     FIELD(addiInfoList),
                     FIELD(strEndUserName).tag(0).optional(),
                     FIELD(lEndTime).tag(1).optional(),
                     FIELD(lAlmGroupID).tag(2).optional());

TAVO_DEFINE_LIST(AsnManuRecoverSyncReqList);

TAVO_DEFINE_LIST(AsnRecoverSyncRspStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnRecoverSyncRspStrc, kCommonModule, -1847,
                     FIELD(ulErrorCode),
                     FIELD(lSerialNos));

TAVO_DEFINE_SEQUENCE(AsnFaultToEmsSynDevAlarmStrc, kCommonModule, -826,
                     FIELD(ulDevIDLst),
                     FIELD(ucSynType),
                     FIELD(ucSynKind),
                     FIELD(synTimeRange).tag(0).optional());

TAVO_DEFINE_LIST(AsnFaultToEmsSynDevAlarmLst);

TAVO_DEFINE_LIST(AsnTavoCltToSvrExecAlmSyncStructSeqOf);
TAVO_DEFINE_SEQUENCE(AsnTavoCltToSvrExecAlmSyncStruct, kCommonModule, -1755,
                     FIELD(uUserID),
                     FIELD(lstTopoOID));

}  // namespace tavo
