#include "tavo/topology/ems/bulk_data.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSyncTopoDataReq, kCommonModule, -2099,
                     FIELD(oSyncSubmapIDList),
                     FIELD(oSyncType),
                     FIELD(oSubmapInfo),
                     FIELD(oNodeInfo),
                     FIELD(oLinkInfo),
                     FIELD(oDeviceInfo));

TAVO_DEFINE_SEQUENCE(AsnDeviceTypeInfo, kCommonModule, -690,
                     FIELD(iDeviceTypeID),
                     FIELD(oDeviceList));

TAVO_DEFINE_LIST(AsnDeviceTypeInfoList);

TAVO_DEFINE_SEQUENCE(AsnDeleteTopoDataReq, kCommonModule, -2107,
                     FIELD(oDeviceTypeList));

TAVO_DEFINE_SEQUENCE(AsnTopoRecoveryDataReq, kCommonModule, -1677,
                     FIELD(lstRecoveryStrFDN),
                     FIELD(lstCleanStrFDN));

}  // namespace tavo
