#include "tavo/fault/query/node_status.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnPekkNodeStatusStrc, kCommonModule, -597,
                     FIELD(resDN),
                     FIELD(cNoAckAlmLevel),
                     FIELD(cNoRecoverAlmLevel));

TAVO_DEFINE_LIST(AsnPekkSvrToEMSNodeStatusList);

TAVO_DEFINE_SEQUENCE(AsnTopoToPekkSRefreshStatusStrc, kCommonModule, -1373,
                     FIELD(lstResDN),
                     FIELD(iLevel),
                     FIELD(iMainType));

TAVO_DEFINE_LIST(AsnEMSToPekkSRefreshStatusStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEMSToPekkSRefreshStatusStrc, kCommonModule, -1693,
                     FIELD(lstResOID),
                     FIELD(iLevel).optional());

TAVO_DEFINE_LIST(AsnPekkSvrToEMSRespStatusStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnPekkSvrToEMSRespStatusStrc, kCommonModule, -1696,
                     FIELD(ulFrameTotal),
                     FIELD(ulFrameNo),
                     FIELD(oNodeStatusList));

}  // namespace tavo
