#include "tavo/fault/trap/delivery.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnAppToFaultRegistTrapStrc, kCommonModule, -602,
                     FIELD(lNodeType),
                     FIELD(cDevType),
                     FIELD(lDevID),
                     FIELD(sCondition),
                     FIELD(lTrapID).tag(0).optional());

TAVO_DEFINE_LIST(AsnAppToFaultRegistTrapList);

TAVO_DEFINE_SEQUENCE(AsnAppToFaultRegistTrapResp, kCommonModule, -1712,
                     FIELD(ucResult));

TAVO_DEFINE_SEQUENCE(AsnSendTrapStrc, kCommonModule, -1715,
                     FIELD(strTrapPdu),
                     FIELD(ulDevID),
                     FIELD(ucType),
                     FIELD(ulRecvModuleID));

TAVO_DEFINE_LIST(AsnSendMsgToTrapDllReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnSendMsgToTrapDllReq, kCommonModule, -1759,
                     FIELD(lMsgCmd),
                     FIELD(strCmdDesc),
                     FIELD(strDllName),
                     FIELD(lstCommand));

TAVO_DEFINE_SEQUENCE(AsnAppToFaultAddTransmitDev, kCommonModule, -1727,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(strUdpIP),
                     FIELD(strAgentIP),
                     FIELD(iType));

TAVO_DEFINE_SEQUENCE(AsnAppToFaultAddTransmitMember, kCommonModule, -1741,
                     FIELD(iUserID),
                     FIELD(iDevID),
                     FIELD(strUdpIP),
                     FIELD(strAgentIP),
                     FIELD(strLocation));

TAVO_DEFINE_SEQUENCE(AsnAppToFaultDelTransmitDev, kCommonModule, -1737,
                     FIELD(iUserID),
                     FIELD(iDevID));

}  // namespace tavo
