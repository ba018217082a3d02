/*
 * Describes one interface record and the notice that carries three lists of such records.
 */
#include "tavo/device/attributes/ip_interfaces.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsNEIPIfTab, kCommonModule, -409,
                     FIELD(iDevID),
                     FIELD(iIfType),
                     FIELD(iIfIndex),
                     FIELD(strPortDescr),
                     FIELD(iIfAdminStat),
                     FIELD(iIfOperStat),
                     FIELD(strIfIPAddr),
                     FIELD(strIfIPMask),
                     FIELD(strIfNetAddr),
                     FIELD(strPhysAddr));

TAVO_DEFINE_LIST(AsnNotifyEmsNEIPIfTabSeqOf);
TAVO_DEFINE_LIST(AsnNotifyEmsNEIPIfTabSeqOf1);
TAVO_DEFINE_LIST(AsnNotifyEmsNEIPIfTabSeqOf2);
// The lists hold the same element type and have no tags, so only position tells them apart.
// Swapping two lines would still decode, but would report removed interfaces as added.
TAVO_DEFINE_SEQUENCE(AsnNotifyEmsNEIPIfTab, kCommonModule, -2610,
                     FIELD(lstDelIPIfTab),
                     FIELD(lstAddIPIfTab),
                     FIELD(lstUpdIPIfTab));

}  // namespace tavo
