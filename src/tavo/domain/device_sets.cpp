#include "tavo/domain/device_sets.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnDeviceSet, kDomainModule, -105,
                     FIELD(devSetID),
                     FIELD(seriesType),
                     FIELD(devSetName),
                     FIELD(devSetDesc),
                     FIELD(type),
                     FIELD(originalID),
                     FIELD(setOIDs).tag(0).optional(),
                     FIELD(subDevSetID).tag(1).optional());

TAVO_DEFINE_LIST(AsnDeviceSetList);

TAVO_DEFINE_SEQUENCE(AsnDeviceSetBaseInfo, kDomainModule, -113,
                     FIELD(devSetID),
                     FIELD(devSetName).tag(0).optional(),
                     FIELD(devSetDesc).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnDeviceSetMembers, kDomainModule, -116,
                     FIELD(setOIDs).tag(0).optional(),
                     FIELD(subDevsetID).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnCreateDevSetReq, kDomainModule, -130,
                     FIELD(token),
                     FIELD(basicInfo));

TAVO_DEFINE_SEQUENCE(AsnCreateDevSetRsp, kDomainModule, -134,
                     FIELD(result),
                     FIELD(devSetIDs).tag(0).optional(),
                     FIELD(delResult).tag(1).optional());

TAVO_DEFINE_SEQUENCE(AsnModifyDevSetInfoReq, kDomainModule, -137,
                     FIELD(token),
                     FIELD(devSet));

TAVO_DEFINE_SEQUENCE(AsnModifyDevSetMemberReq, kDomainModule, -141,
                     FIELD(token),
                     FIELD(devSetID),
                     FIELD(addMembers),
                     FIELD(delMembers));

TAVO_DEFINE_SEQUENCE(AsnBulkDelDevSetReq, kDomainModule, -147,
                     FIELD(token),
                     FIELD(devSetIDs));

TAVO_DEFINE_SEQUENCE(AsnQueryDevSetRsp, kDomainModule, -156,
                     FIELD(basicInfo));

}  // namespace tavo
