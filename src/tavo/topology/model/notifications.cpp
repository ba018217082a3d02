#include "tavo/topology/model/notifications.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnNotifySubmapCreate, kCommonModule, -1383,
                     FIELD(iUserID),
                     FIELD(strParentSubmapID),
                     FIELD(strSubmapID));

TAVO_DEFINE_SEQUENCE(AsnNotifySubmapDelete, kCommonModule, -1388,
                     FIELD(strSubmapID),
                     FIELD(oSubmap).optional());

TAVO_DEFINE_SEQUENCE(AsnNotifySubmapMove, kCommonModule, -1391,
                     FIELD(strOldSubmapID),
                     FIELD(strNewSubmapID));

TAVO_DEFINE_LIST(AsnNotifyNodeMoveSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNotifyNodeMove, kCommonModule, -1395,
                     FIELD(strSrcSubmap),
                     FIELD(strDstSubmap),
                     FIELD(lstDevID));

}  // namespace tavo
