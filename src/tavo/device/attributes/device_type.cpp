/*
 * Lists the fields of a device type in the order in which they are encoded, the mandatory ones
 * first.
 */
#include "tavo/device/attributes/device_type.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnTopoDevTypeInt);
// Three of the four optional fields are integers. Without tags, a lone integer at the end could be
// iEnableUpdate, iSupportZone or iExtAttr; tag 2 makes it iSupportZone.
TAVO_DEFINE_SEQUENCE(AsnTopoDevType, kCommonModule, -527,
                     FIELD(iDevSeriesID),
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(iProtocol),
                     FIELD(iDaemoniProcID),
                     FIELD(strDevSeriesName),
                     FIELD(strDevTypeName),
                     FIELD(strDevVersionName),
                     FIELD(strDevSysOID),
                     FIELD(iUserCreateable),
                     FIELD(iEnableUpdate).tag(0).optional(),
                     FIELD(strTreeName).tag(1).optional(),
                     FIELD(iSupportZone).tag(2).optional(),
                     FIELD(iExtAttr).tag(3).optional());

}  // namespace tavo
