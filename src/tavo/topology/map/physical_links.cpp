#include "tavo/topology/map/physical_links.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnMapIfRefreshAddPhyLinkReq, kCommonModule, -1500,
                     FIELD(oLink));

TAVO_DEFINE_SEQUENCE(AsnMapIfRefreshModifyPhyLinkReq, kCommonModule, -1503,
                     FIELD(oLink));

TAVO_DEFINE_SEQUENCE(AsnMapIfRefreshDeletePhyLinkReq, kCommonModule, -1506,
                     FIELD(oLink));

TAVO_DEFINE_LIST(AsnMapIfQueryLinkByIDReq);

}  // namespace tavo
