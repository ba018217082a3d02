#include "tavo/operations/process_reload.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnMoniReloadProcessReq, kCommonModule, -2551,
                     FIELD(strUserID),
                     FIELD(reloadReqSequenceNo));

TAVO_DEFINE_LIST(AsnMoniReloadProcessRspSeqOf);
TAVO_DEFINE_LIST(AsnMoniReloadProcessRspSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMoniReloadProcessRsp, kCommonModule, -2555,
                     FIELD(reloadResult),
                     FIELD(reloadProcessList),
                     FIELD(serverList));

TAVO_DEFINE_LIST(AsnMoniChangedProcessAckSeqOf);
TAVO_DEFINE_LIST(AsnMoniChangedProcessAckSeqOf1);
TAVO_DEFINE_LIST(AsnMoniChangedProcessAckSeqOf2);
TAVO_DEFINE_LIST(AsnMoniChangedProcessAckSeqOf3);
TAVO_DEFINE_SEQUENCE(AsnMoniChangedProcessAck, kCommonModule, -2567,
                     FIELD(reloadResult),
                     FIELD(addProcessList),
                     FIELD(removeProcessList),
                     FIELD(changeProcessList),
                     FIELD(serverList));

}  // namespace tavo
