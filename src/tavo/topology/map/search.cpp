#include "tavo/topology/map/search.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnSearchNodeInt);
TAVO_DEFINE_SEQUENCE(AsnSearchNode, kCommonModule, -681,
                     FIELD(iMatch),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(strDevIP).tag(1).optional(),
                     FIELD(strDevMAC).tag(2).optional(),
                     FIELD(iCase).tag(3).optional());

TAVO_DEFINE_NUMBER(AsnSearchSubmapInt);
TAVO_DEFINE_SEQUENCE(AsnSearchSubmap, kCommonModule, -2091,
                     FIELD(iMatch),
                     FIELD(strLabel).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnMapIfSearchNodeReq, kCommonModule, -2615,
                     FIELD(iUserID),
                     FIELD(oSearchNode));

TAVO_DEFINE_SEQUENCE(AsnMapIfSearchNodeAck, kCommonModule, -2619,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oNodeTabSet),
                     FIELD(oContainerTabSet));

}  // namespace tavo
