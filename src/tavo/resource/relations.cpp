#include "tavo/resource/relations.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnGetResRelationResReq, kCommonModule, -1913,
                     FIELD(strResDN),
                     FIELD(iRelation).tag(0).optional(),
                     FIELD(iDepend).tag(1).optional());

TAVO_DEFINE_LIST(AsnGetResRelationResRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetResRelationResResp, kCommonModule, -1916,
                     FIELD(iReturnCode),
                     FIELD(lstRes));

TAVO_DEFINE_LIST(AsnSetResRelationReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSetResRelationReq, kCommonModule, -1256,
                     FIELD(iUserID),
                     FIELD(lstRes));

TAVO_DEFINE_LIST(AsnBatchModAttrSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchModAttr, kCommonModule, -1909,
                     FIELD(iUserID),
                     FIELD(aResInfo));

}  // namespace tavo
