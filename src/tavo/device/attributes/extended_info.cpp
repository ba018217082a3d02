/*
 * Lists the fields of a device's location and of the extended record that can carry it.
 */
#include "tavo/device/attributes/extended_info.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnDevLocationInfo, kCommonModule, -266,
                     FIELD(szCountry),
                     FIELD(szProvince),
                     FIELD(szCity),
                     FIELD(szLocation));

// Each trailing record may be missing independently of the others. Tag 1 alone, for example, means
// a location without maintenance details or roles.
TAVO_DEFINE_SEQUENCE(AsnDevInfoEx, kCommonModule, -675,
                     FIELD(szOffice),
                     FIELD(szFactory),
                     FIELD(szFactoryPhoneNo),
                     FIELD(szComment),
                     FIELD(oDevMaintenanceInfo).tag(0).optional(),
                     FIELD(oDevLocationInfo).tag(1).optional(),
                     FIELD(oRoleLst).tag(2).optional());

}  // namespace tavo
