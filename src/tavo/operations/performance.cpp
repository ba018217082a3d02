#include "tavo/operations/performance.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnTavoPerfMibIndexFormula, kCommonModule, -650,
                     FIELD(strMibIndexFomula));

TAVO_DEFINE_SEQUENCE(AsnTavoPerfReqShowRTData, kCommonModule, -1858,
                     FIELD(ulUserID),
                     FIELD(ucType),
                     FIELD(oObjLocInfo),
                     FIELD(ulTmplID),
                     FIELD(ulIndiID),
                     FIELD(maintype2).tag(1).optional(),
                     FIELD(subtype2).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnTavoPerfDmQryMibIndexFromNeDm, kCommonModule, -1865,
                     FIELD(mibIndexFomula),
                     FIELD(objLocation));

TAVO_DEFINE_SEQUENCE(AsnTavoPerfNeDmRspMibIndexToPerfDm, kCommonModule, -1869,
                     FIELD(ulResult),
                     FIELD(strMibIndex).optional());

}  // namespace tavo
