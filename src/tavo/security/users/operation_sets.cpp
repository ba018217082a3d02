#include "tavo/security/users/operation_sets.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(OperateInfo, kCommonModule, -799,
                     FIELD(operateCode),
                     FIELD(operateName).tag(0).optional(),
                     FIELD(operateType).tag(1).optional(),
                     FIELD(operateIsRightCheck).tag(2).optional(),
                     FIELD(operatePerilLevel).tag(3).optional());

TAVO_DEFINE_LIST(TypeOperateInfoSeqOf);
TAVO_DEFINE_SEQUENCE(TypeOperateInfo, kCommonModule, -1175,
                     FIELD(mainType),
                     FIELD(subType),
                     FIELD(operateIDList));

TAVO_DEFINE_SEQUENCE(OperateSetCommonAttr, kCommonModule, -348,
                     FIELD(operateSetName),
                     FIELD(mainType),
                     FIELD(subType),
                     FIELD(description));

TAVO_DEFINE_SEQUENCE(OperateSetAttr, kCommonModule, -2296,
                     FIELD(operateSetID),
                     FIELD(operateSetCommonAttr),
                     FIELD(operSetLevel).tag(0).optional());

TAVO_DEFINE_SEQUENCE(GetOperateReq, kCommonModule, -2316,
                     FIELD(sessionUserID),
                     FIELD(mainType),
                     FIELD(subType));

TAVO_DEFINE_LIST(TypeOperateInfosRspSeqOf);
TAVO_DEFINE_SEQUENCE(TypeOperateInfosRsp, kCommonModule, -2321,
                     FIELD(result),
                     FIELD(operateInfos).tag(0).optional());

TAVO_DEFINE_SEQUENCE(OperateSetReq, kCommonModule, -2300,
                     FIELD(sessionUserID),
                     FIELD(operateSetID),
                     FIELD(writeLog));

TAVO_DEFINE_LIST(OperateSetAllAttrRspSeqOf);
TAVO_DEFINE_SEQUENCE(OperateSetAllAttrRsp, kCommonModule, -2305,
                     FIELD(loginUserID),
                     FIELD(result),
                     FIELD(operateSetCommonAttr).tag(0).optional(),
                     FIELD(operateIDList).tag(1).optional());

}  // namespace tavo
