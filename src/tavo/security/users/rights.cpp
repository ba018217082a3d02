#include "tavo/security/users/rights.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(OperateAuthorityID, kCommonModule, -316,
                     FIELD(guID),
                     FIELD(objectNumber),
                     FIELD(mainType),
                     FIELD(subType),
                     FIELD(operateCmd),
                     FIELD(objectType).optional());

TAVO_DEFINE_LIST(AsnMngDataInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMngDataInfo, kCommonModule, -796,
                     FIELD(type),
                     FIELD(lstMngStr).tag(0).optional(),
                     FIELD(lstMngInt).tag(1).optional());

TAVO_DEFINE_LIST(GeneralManageableRightSeqOf);
TAVO_DEFINE_LIST(GeneralManageableRightSeqOf1);
TAVO_DEFINE_SEQUENCE(GeneralManageableRight, kCommonModule, -1172,
                     FIELD(nGUID),
                     FIELD(mngRight).tag(0).optional(),
                     FIELD(uMngRight).tag(1).optional(),
                     FIELD(globalNetMngRight).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnCopyMngRightReq, kCommonModule, -1345,
                     FIELD(iSrcDevID),
                     FIELD(iDstDevID));

TAVO_DEFINE_SEQUENCE(AsnGetRightModeRsp, kCommonModule, -1313,
                     FIELD(result),
                     FIELD(rightMode));

}  // namespace tavo
