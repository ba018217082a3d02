#include "tavo/fault/query/selection.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnPekkSShiftChooseFault, kCommonModule, -628,
                     FIELD(lBeginSerialNo),
                     FIELD(lBeginOrderNo),
                     FIELD(lEndSerialNo),
                     FIELD(lEndOrderNo));

TAVO_DEFINE_SEQUENCE(AsnPekkSCtrlChooseFault, kCommonModule, -634,
                     FIELD(lSerialNo),
                     FIELD(lDevSerialNo),
                     FIELD(strFdn));

TAVO_DEFINE_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf);
TAVO_DEFINE_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf1);
TAVO_DEFINE_LIST(AsnPekkSCtrlShiftChooseFaultSeqOf2);
TAVO_DEFINE_SEQUENCE(AsnPekkSCtrlShiftChooseFault, kCommonModule, -1127,
                     FIELD(shiftChooseFault),
                     FIELD(chooseFault),
                     FIELD(noChooseFault));

TAVO_DEFINE_SEQUENCE(AsnCltToSvrOptReqStrc, kCommonModule, -1796,
                     FIELD(lUserID),
                     FIELD(lWinHandle),
                     FIELD(strUserName).tag(0).optional(),
                     FIELD(chooseAlm),
                     FIELD(lSessionID));

}  // namespace tavo
