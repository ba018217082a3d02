#include "tavo/resource/queries.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnLogicQueryRelatedResReq, kCommonModule, -1878,
                     FIELD(aResDN),
                     FIELD(maintype),
                     FIELD(subtype).optional());

TAVO_DEFINE_LIST(AsnBatchLogicResourceReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchLogicResourceReq, kCommonModule, -1872,
                     FIELD(aResInfo));

TAVO_DEFINE_LIST(AsnBatchGetResInfoReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchGetResInfoReq, kCommonModule, -2235,
                     FIELD(lstResDN),
                     FIELD(lstAttrID));

TAVO_DEFINE_LIST(AsnGetResourceSonsRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetResourceSonsRsp, kCommonModule, -1310,
                     FIELD(result),
                     FIELD(reslist).tag(0).optional());

TAVO_DEFINE_LIST(AsnGetSpecifyResourceRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetSpecifyResourceRsp, kCommonModule, -1893,
                     FIELD(result),
                     FIELD(reslist).tag(0).optional());

TAVO_DEFINE_LIST(AsnSearchResourceRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSearchResourceRsp, kCommonModule, -1896,
                     FIELD(result),
                     FIELD(reslist).tag(0).optional());

TAVO_DEFINE_LIST(AsnLogicQueryResourceRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnLogicQueryResourceRsp, kCommonModule, -1875,
                     FIELD(result),
                     FIELD(resList).tag(0).optional());

TAVO_DEFINE_LIST(AsnBatchGetResInfoRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnBatchGetResInfoRsp, kCommonModule, -2239,
                     FIELD(result),
                     FIELD(resinfo).tag(0).optional());

TAVO_DEFINE_LIST(AsnNBIfQueryResourceAttrByMainTypeRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNBIfQueryResourceAttrByMainTypeRsp, kCommonModule, -2347,
                     FIELD(result),
                     FIELD(resList).tag(0).optional());

}  // namespace tavo
