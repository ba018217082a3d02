#include "tavo/resource/synchronisation.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnResHandsyncReq, kCommonModule, -1890,
                     FIELD(requestid));

TAVO_DEFINE_LIST(AsnResHandsyncRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResHandsyncRsp, kCommonModule, -1885,
                     FIELD(result),
                     FIELD(res).tag(0).optional(),
                     FIELD(end),
                     FIELD(sno));

}  // namespace tavo
