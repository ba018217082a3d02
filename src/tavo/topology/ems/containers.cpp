#include "tavo/topology/ems/containers.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnEmsIfSetContainerReq, kCommonModule, -1995,
                     FIELD(strNodeID),
                     FIELD(iContainerTypeID),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(strDstNodeID).tag(1).optional(),
                     FIELD(strDstNodeLabel).tag(2).optional(),
                     FIELD(strNodeAlias).tag(3).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfCancelContainerReq, kCommonModule, -1999,
                     FIELD(strNodeID),
                     FIELD(iViewID).tag(0).optional(),
                     FIELD(strDstNodeID).tag(1).optional(),
                     FIELD(strDstNodeLabel).tag(2).optional(),
                     FIELD(strNodeAlias).tag(3).optional());

}  // namespace tavo
