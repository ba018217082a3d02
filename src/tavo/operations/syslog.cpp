#include "tavo/operations/syslog.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSyslogServerInfo, kCommonModule, -812,
                     FIELD(no),
                     FIELD(masterIP),
                     FIELD(masterPort),
                     FIELD(slaveIP),
                     FIELD(slavePort),
                     FIELD(protocal),
                     FIELD(enable),
                     FIELD(status),
                     FIELD(severeLevel),
                     FIELD(strfilter),
                     FIELD(remark),
                     FIELD(paraList));

TAVO_DEFINE_SEQUENCE(AsnGetSyslogServerInfoReq, kCommonModule, -2396,
                     FIELD(loginUserID));

TAVO_DEFINE_LIST(AsnGetSyslogServerInfoRspSeqOf);
TAVO_DEFINE_SEQUENCE(AsnGetSyslogServerInfoRsp, kCommonModule, -2399,
                     FIELD(loginUserID),
                     FIELD(iResult),
                     FIELD(serverList));

TAVO_DEFINE_LIST(AsnModifySyslogServerInfoReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnModifySyslogServerInfoReq, kCommonModule, -1188,
                     FIELD(loginUserID),
                     FIELD(serverInfo));

TAVO_DEFINE_SEQUENCE(AsnModifySyslogServerInfoRsp, kCommonModule, -377,
                     FIELD(loginUserID),
                     FIELD(iResult));

}  // namespace tavo
