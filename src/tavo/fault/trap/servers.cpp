#include "tavo/fault/trap/servers.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnTrapServerStruct, kCommonModule, -228,
                     FIELD(lAlmAgentID),
                     FIELD(strAlmAgentName),
                     FIELD(lServerID),
                     FIELD(strServerName),
                     FIELD(strServerIP),
                     FIELD(lServerUdpPort),
                     FIELD(strServerNotes),
                     FIELD(lDefaultFlag),
                     FIELD(lRunFlag),
                     FIELD(lListenPort).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnTrapServerConn, kCommonModule, -239,
                     FIELD(iLocalProcID),
                     FIELD(iRemoteProcID),
                     FIELD(iTrapReceiverID),
                     FIELD(bRegConnOK),
                     FIELD(strRemoteProcIP),
                     FIELD(iRemoteLstPort));

TAVO_DEFINE_SEQUENCE(AsnTrapServerConnState, kCommonModule, -646,
                     FIELD(sConnID),
                     FIELD(iQueueFullFlag));

TAVO_DEFINE_LIST(AsnTrapServerStateSeqOf);
TAVO_DEFINE_SEQUENCE(AsnTrapServerState, kCommonModule, -1140,
                     FIELD(sTrapServer),
                     FIELD(lState),
                     FIELD(lstTrapServerConnState));

TAVO_DEFINE_LIST(AsnTrapServerStateLst);

TAVO_DEFINE_SEQUENCE(AsnCltToSvrSetTrapServerReq, kCommonModule, -1823,
                     FIELD(lUserID),
                     FIELD(iOperateType),
                     FIELD(sTrapServer));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrSetTrapServerResp, kCommonModule, -1828,
                     FIELD(iResultCode),
                     FIELD(sTrapServer));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrGetTrapServerReq, kCommonModule, -1832,
                     FIELD(iUserID));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrGetTrapServerResp, kCommonModule, -1835,
                     FIELD(errorCode),
                     FIELD(lstTrapServerState));

TAVO_DEFINE_SEQUENCE(AsnTrapServerStateLstInform, kCommonModule, -1839,
                     FIELD(iInformType),
                     FIELD(lstTrapServerState));

}  // namespace tavo
