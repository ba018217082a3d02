/*
 * Describes the SNMP parameters of a device and the messages that read and store them. AsnSnmpPara
 * is wrapped in AsnDevSnmpPara, which adds the device ID, and both the answer and the storing
 * request carry lists of that pair. One message can therefore cover several devices.
 */
#include "tavo/device/attributes/snmp.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnSnmpParaInt);
TAVO_DEFINE_NUMBER(AsnSnmpParaInt1);
// The fields up to szPrivPwd are mandatory whatever iVersion says, so community strings and
// authentication settings travel together in every record. Only the last two may be missing, and
// as both are strings, their tags tell which one is there.
TAVO_DEFINE_SEQUENCE(AsnSnmpPara, kCommonModule, -491,
                     FIELD(iVersion),
                     FIELD(szGetCommunity).secret(),
                     FIELD(szSetCommunity).secret(),
                     FIELD(iPort),
                     FIELD(iStatusPollInterval),
                     FIELD(iConfPollInterval),
                     FIELD(iTimeout),
                     FIELD(iRetries),
                     FIELD(iUseGetBulk),
                     FIELD(iMinRepeat),
                     FIELD(iMaxRepeat),
                     FIELD(szDevstrUserName),
                     FIELD(szContextName),
                     FIELD(szContextID),
                     FIELD(iAuthProto),
                     FIELD(szAuthPwd).secret(),
                     FIELD(iPrivProto),
                     FIELD(szPrivPwd).secret(),
                     FIELD(szLocation).tag(0).optional(),
                     FIELD(szEngineID).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnDevSnmpPara, kCommonModule, -515,
                     FIELD(iDevID),
                     FIELD(oSnmpPara));

TAVO_DEFINE_LIST(AsnMapIfDevParaReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfDevParaReq, kCommonModule, -1640,
                     FIELD(iLoginiUserID),
                     FIELD(iDevIDSet));

TAVO_DEFINE_LIST(AsnMapIfDevParaInqRespSeqOf);
// Each element names its own device, so an entry can be matched to the request by ID, not by its
// place in the list.
TAVO_DEFINE_SEQUENCE(AsnMapIfDevParaInqResp, kCommonModule, -1644,
                     FIELD(iResult),
                     FIELD(oSnmpPara));

TAVO_DEFINE_LIST(AsnMapIfSetAsnDevSnmpParaReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfSetAsnDevSnmpParaReq, kCommonModule, -2138,
                     FIELD(iLoginiUserID),
                     FIELD(oSnmpPara));

}  // namespace tavo
