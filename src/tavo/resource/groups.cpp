#include "tavo/resource/groups.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnZoltResGroup, kCommonModule, -258,
                     FIELD(iGID),
                     FIELD(iParentGID),
                     FIELD(strLabel).tag(0).optional());

TAVO_DEFINE_LIST(AsnResGroupInfoSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResGroupInfo, kCommonModule, -1252,
                     FIELD(resGroup),
                     FIELD(lstRes));

TAVO_DEFINE_SEQUENCE(AsnModifyResGroup, kCommonModule, -653,
                     FIELD(iGID),
                     FIELD(strLabel).tag(0).optional(),
                     FIELD(iParentGID).tag(1).optional(),
                     FIELD(lstResDNRemove),
                     FIELD(lstResDNAdd));

TAVO_DEFINE_SEQUENCE(AsnResGroupReturnCode, kCommonModule, -262,
                     FIELD(iGID),
                     FIELD(iReturnCode));

TAVO_DEFINE_SEQUENCE(AsnCreateResGroupReq, kCommonModule, -1920,
                     FIELD(iUserID),
                     FIELD(resGroup),
                     FIELD(lstResDN));

TAVO_DEFINE_SEQUENCE(AsnCreateResGroupResp, kCommonModule, -1925,
                     FIELD(iReturnCode),
                     FIELD(iGID));

TAVO_DEFINE_LIST(AsnBatchDeleteResGroupReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchDeleteResGroupReq, kCommonModule, -1929,
                     FIELD(iUserID),
                     FIELD(lstGID),
                     FIELD(iDelMemFlag).tag(0).optional(),
                     FIELD(iRecursiveFlag).tag(1).optional());

TAVO_DEFINE_LIST(AsnResGroupRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResGroupResp, kCommonModule, -1933,
                     FIELD(iReturnCode),
                     FIELD(lstResult));

TAVO_DEFINE_LIST(AsnBatchModifyResGroupReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchModifyResGroupReq, kCommonModule, -1937,
                     FIELD(iUserID),
                     FIELD(lstResGroup));

TAVO_DEFINE_SEQUENCE(AsnBatchGetResGroupReq, kCommonModule, -1941,
                     FIELD(iUserID),
                     FIELD(iGID).tag(0).optional(),
                     FIELD(iRecursiveFlag).tag(1).optional(),
                     FIELD(iGetMemFlag).tag(2).optional());

TAVO_DEFINE_LIST(AsnBatchGetResGroupRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchGetResGroupResp, kCommonModule, -1944,
                     FIELD(iReturnCode),
                     FIELD(lstResGroup));

TAVO_DEFINE_LIST(AsnNotifyResGroupList);

}  // namespace tavo
