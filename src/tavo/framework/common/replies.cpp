/*
 * Defines reply records through field tables that the engine walks, and the lists that two of them
 * hold.
 */
#include "tavo/framework/common/replies.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(SingleResult, kCommonModule, -331,
                     FIELD(iObjID),
                     FIELD(iResult));

TAVO_DEFINE_LIST(ResultRspSeqOf);
// A reply may end right after result; paraList then stays null.
TAVO_DEFINE_SEQUENCE(ResultRsp, kCommonModule, -1341,
                     FIELD(loginUserID),
                     FIELD(result),
                     FIELD(paraList).tag(0).optional());

TAVO_DEFINE_LIST(AsnBatchRspSeqOf);
// lstErrInfo is mandatory, so a batch with nothing to list must still send an empty list.
TAVO_DEFINE_SEQUENCE(AsnBatchRsp, kCommonModule, -2273,
                     FIELD(iResult),
                     FIELD(lstErrInfo));

TAVO_DEFINE_SEQUENCE(AsnCreatResultRsp, kCommonModule, -2230,
                     FIELD(strTaskID),
                     FIELD(strDevIP),
                     FIELD(iReturnCode));

}  // namespace tavo
