#include "tavo/topology/model/address_segment.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnIPAddrSegment, kCommonModule, -1430,
                     FIELD(strFromIP),
                     FIELD(strToIP),
                     FIELD(strMask));

}  // namespace tavo
