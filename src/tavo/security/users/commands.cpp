#include "tavo/security/users/commands.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(CmdAttr, kCommonModule, -354,
                     FIELD(cmdID),
                     FIELD(mainType),
                     FIELD(subType));

TAVO_DEFINE_LIST(CmdSetAttrSeqOf);
TAVO_DEFINE_SEQUENCE(CmdSetAttr, kCommonModule, -802,
                     FIELD(cmdSetID),
                     FIELD(cmdIDList).tag(0).optional());

TAVO_DEFINE_LIST(GetSomeCmdSetReqSeqOf);
TAVO_DEFINE_SEQUENCE(GetSomeCmdSetReq, kCommonModule, -2309,
                     FIELD(sessionUserID),
                     FIELD(cmdSetIDList).optional());

TAVO_DEFINE_LIST(GetSomeCmdSetRspSeqOf);
TAVO_DEFINE_SEQUENCE(GetSomeCmdSetRsp, kCommonModule, -2312,
                     FIELD(loginUserID),
                     FIELD(result),
                     FIELD(cmdSetList).tag(0).optional());

}  // namespace tavo
