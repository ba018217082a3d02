#include "tavo/resource/catalogue.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnResMainTypeTabInt);
TAVO_DEFINE_SEQUENCE(AsnResMainTypeTab, kCommonModule, -555,
                     FIELD(iMainTypeID),
                     FIELD(strName),
                     FIELD(iIsManaged),
                     FIELD(iIsLogic));

TAVO_DEFINE_SEQUENCE(AsnResSubTypeTab, kCommonModule, -209,
                     FIELD(iMainTypeID),
                     FIELD(iSubTypeID),
                     FIELD(strName));

TAVO_DEFINE_SEQUENCE(AsnResTmplTab, kCommonModule, -705,
                     FIELD(strMainType),
                     FIELD(strSubType),
                     FIELD(strMeasureNum),
                     FIELD(strTmplNum),
                     FIELD(strResourceNum),
                     FIELD(strTmplCount));

TAVO_DEFINE_SEQUENCE(AsnDevMaintenanceInfo, kCommonModule, -247,
                     FIELD(iIndex),
                     FIELD(szSupporter),
                     FIELD(szDept),
                     FIELD(szPhoneNo),
                     FIELD(szEmail),
                     FIELD(szReserve1).tag(0).optional());

}  // namespace tavo
