#include "tavo/fault/query/client_queries.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnCltToSvrSuperaddQryReqStruct, kCommonModule, -1778,
                     FIELD(ulUserID),
                     FIELD(ulWinHandle),
                     FIELD(lstIndex));

TAVO_DEFINE_SEQUENCE(AsnSvrToCltQryRespStruct, kCommonModule, -1783,
                     FIELD(errMsg),
                     FIELD(ulWinHandle),
                     FIELD(ulMatchedIndex),
                     FIELD(ulItemTotal),
                     FIELD(lstItem));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrFuncTypeQryReqStruct, kCommonModule, -2171,
                     FIELD(ulUserID));

TAVO_DEFINE_SEQUENCE(AsnFuncTypeQryResultStruct, kCommonModule, -719,
                     FIELD(cFuncTypeID),
                     FIELD(strFuncDesc));

TAVO_DEFINE_LIST(AsnSvrToCltFuncTypeQryResultStructSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSvrToCltFuncTypeQryResultStruct, kCommonModule, -2174,
                     FIELD(errMsg),
                     FIELD(lstAlmFuncTypeQryResultStruct));

}  // namespace tavo
