#include "tavo/resource/changes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnResourceReturnCode, kCommonModule, -658,
                     FIELD(strResDN),
                     FIELD(iReturnCode));

TAVO_DEFINE_LIST(AsnResourceRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResourceResp, kCommonModule, -1948,
                     FIELD(iReturnCode),
                     FIELD(lstResult));

TAVO_DEFINE_SEQUENCE(AsnResourceBatchReq, kCommonModule, -1964,
                     FIELD(addResList),
                     FIELD(delResList),
                     FIELD(iSyncAlm));

TAVO_DEFINE_SEQUENCE(AsnResourceRsp, kCommonModule, -1307,
                     FIELD(result),
                     FIELD(resinfo).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnResultRsp, kCommonModule, -1882,
                     FIELD(result));

}  // namespace tavo
