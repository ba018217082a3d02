#include "tavo/domain/security_objects.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnSecurityObject, kDomainModule, -100,
                     FIELD(securityObjectType),
                     FIELD(objectClassName),
                     FIELD(objectID));

TAVO_DEFINE_LIST(AsnSecurityObjectList);

TAVO_DEFINE_SEQUENCE(AsnBulkSOReq, kDomainModule, -118,
                     FIELD(token),
                     FIELD(lstSO));

TAVO_DEFINE_SEQUENCE(AsnSMSingleRsp, kDomainModule, -122,
                     FIELD(result),
                     FIELD(delResult).optional());

TAVO_DEFINE_SEQUENCE(AsnQuerySOReq, kDomainModule, -125,
                     FIELD(token),
                     FIELD(queryType),
                     FIELD(param));

TAVO_DEFINE_SEQUENCE(AsnQueryReq, kDomainModule, -151,
                     FIELD(token),
                     FIELD(queryType),
                     FIELD(queryCondition));

}  // namespace tavo
