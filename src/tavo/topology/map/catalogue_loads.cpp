#include "tavo/topology/map/catalogue_loads.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadSubmapTypesReq, kCommonModule, -2626,
                     FIELD(iUserID));

TAVO_DEFINE_LIST(AsnMapIfLoadSubmapTypesAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfLoadSubmapTypesAck, kCommonModule, -2629,
                     FIELD(iReturnCode),
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(aSubmapTypeSet));

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadViewTypeToObjTypeReq, kCommonModule, -1619,
                     FIELD(iUserID));

TAVO_DEFINE_SEQUENCE(AsnMapIfLoadViewTypeToObjTypeAck, kCommonModule, -1622,
                     FIELD(iReturnCode),
                     FIELD(lstViewTypeToObjType));

}  // namespace tavo
