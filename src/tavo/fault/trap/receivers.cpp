#include "tavo/fault/trap/receivers.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnFaultTRNmInfo, kCommonModule, -214,
                     FIELD(lServerID),
                     FIELD(strServerIP),
                     FIELD(lServerLstPort),
                     FIELD(lServerUdpPort));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrSnmpDevTrapReceiverBind, kCommonModule, -220,
                     FIELD(lSnmpDevID),
                     FIELD(lTrapReceiverID));

TAVO_DEFINE_LIST(AsnCltToSvrSnmpDevTrapReceiverBindLst);

TAVO_DEFINE_SEQUENCE(AsnSvrToCltSnmpDevTrapReceiverBind, kCommonModule, -224,
                     FIELD(lSnmpDevID),
                     FIELD(lTrapReceiverID));

TAVO_DEFINE_LIST(AsnSvrToCltSnmpDevTrapReceiverBindLst);

TAVO_DEFINE_SEQUENCE(AsnCltToSvrSetSnmpDevTrapReceiverBindReq, kCommonModule, -1812,
                     FIELD(iUserID),
                     FIELD(lstItem),
                     FIELD(autoAttachTrapReceiver).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnCltToSvrGetSnmpDevTrapReceiverBindReq, kCommonModule, -1816,
                     FIELD(iUserID));

TAVO_DEFINE_SEQUENCE(AsnSvrToCltSnmpDevTrapReceiverBindResp, kCommonModule, -1819,
                     FIELD(errorCode),
                     FIELD(lstItem));

TAVO_DEFINE_SEQUENCE(AsnNotifyAddTrapReceiver, kCommonModule, -2341,
                     FIELD(trapReceiverId),
                     FIELD(trapReceiverIp),
                     FIELD(trapReceiverLstPort),
                     FIELD(trapReceiverUdpPort));

TAVO_DEFINE_LIST(AsnNotifyDeleteTrapReceiverSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNotifyDeleteTrapReceiver, kCommonModule, -2338,
                     FIELD(trapReceiverIds));

TAVO_DEFINE_SEQUENCE(AsnFaultTrapReceiverReload, kCommonModule, -1855,
                     FIELD(condition),
                     FIELD(errorCode).tag(0).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsToFaultGetDevTrapRevBindReq, kCommonModule, -2442,
                     FIELD(ulDevIDLst));

TAVO_DEFINE_SEQUENCE(AsnEmsToFaultGetDevTrapRevBindStrc, kCommonModule, -856,
                     FIELD(ulDevID),
                     FIELD(strTrapRevIP));

TAVO_DEFINE_LIST(AsnEmsToFaultGetDevTrapRevBindRsp);

TAVO_DEFINE_SEQUENCE(AsnFaultDmToNmsSetSnmpDevNm, kCommonModule, -1765,
                     FIELD(lDevID),
                     FIELD(strDevIP),
                     FIELD(sOldNmInfo).tag(0).optional(),
                     FIELD(sNewNmInfo).tag(1).optional());

}  // namespace tavo
