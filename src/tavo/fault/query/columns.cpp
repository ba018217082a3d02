#include "tavo/fault/query/columns.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnOtherToSvrQryAlmOptionalReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnOtherToSvrQryAlmOptionalReq, kCommonModule, -1802,
                     FIELD(queryConditon).tag(0).optional(),
                     FIELD(dbFieldNameList).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnColumnValue, kCommonModule, -643,
                     FIELD(strColumnName),
                     FIELD(intValue).tag(0).optional(),
                     FIELD(strValue).tag(1).optional());

TAVO_DEFINE_LIST(AsnOptionQryRespStrcSeqOf);
TAVO_DEFINE_SEQUENCE(AsnOptionQryRespStrc, kCommonModule, -1132,
                     FIELD(lSerialNo),
                     FIELD(lstColumnValue));

TAVO_DEFINE_LIST(AsnOptionQryRespList);

TAVO_DEFINE_SEQUENCE(AsnOtherToSvrQryAlmOptionalRsp, kCommonModule, -1804,
                     FIELD(ucResult),
                     FIELD(ucTypeFlag),
                     FIELD(ucTblTypeFlag),
                     FIELD(ucTotolFrame),
                     FIELD(ucCurFrame),
                     FIELD(qryResult));

}  // namespace tavo
