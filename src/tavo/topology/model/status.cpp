/*
 * Builds the encoding of status in layers: entries form a vector, a vector is paired with an
 * object's ID, and such pairs form a list.
 */
#include "tavo/topology/model/status.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSeviceState, kCommonModule, -298,
                     FIELD(iStatus),
                     FIELD(iStatusMask),
                     FIELD(iPos));

TAVO_DEFINE_LIST(AsnTopoStatus);

TAVO_DEFINE_SEQUENCE(AsnTopoStatusInfo, kCommonModule, -751,
                     FIELD(strObjID),
                     FIELD(oStatus));

TAVO_DEFINE_LIST(AsnTopoStatusInfoReq);

}  // namespace tavo
