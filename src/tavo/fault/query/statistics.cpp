#include "tavo/fault/query/statistics.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnResOIDStru, kCommonModule, -877,
                     FIELD(asnDevResOID),
                     FIELD(strPara));

TAVO_DEFINE_LIST(AsnResOIDList);

TAVO_DEFINE_SEQUENCE(AsnResStatInfo, kCommonModule, -881,
                     FIELD(resOID),
                     FIELD(iCriticalNum),
                     FIELD(iMajorNum),
                     FIELD(iMinorNum),
                     FIELD(iWarningNum),
                     FIELD(iNRNum));

TAVO_DEFINE_LIST(AsnResStatSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResStat, kCommonModule, -2497,
                     FIELD(ulFrameTotal),
                     FIELD(ulFrameNo),
                     FIELD(resStatInfoList));

}  // namespace tavo
