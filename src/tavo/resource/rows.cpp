#include "tavo/resource/rows.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnResAttrTab, kCommonModule, -103,
                     FIELD(iResAttrID),
                     FIELD(strValue),
                     FIELD(iAttrGID));

TAVO_DEFINE_LIST(AsnResAttrList);

TAVO_DEFINE_LIST(AsnResourceTabSeqOf);
TAVO_DEFINE_SEQUENCE(AsnResourceTab, kCommonModule, -466,
                     FIELD(aResDN),
                     FIELD(iResMainType),
                     FIELD(iResSubType),
                     FIELD(iResNumber),
                     FIELD(aResAttrTab).tag(0).optional(),
                     FIELD(wholeLabel).tag(1).optional());

TAVO_DEFINE_LIST(AsnResourceTabExSeqOf);
TAVO_DEFINE_LIST(AsnResourceTabExSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnResourceTabEx, kCommonModule, -472,
                     FIELD(aResDN),
                     FIELD(iResMainType),
                     FIELD(iResSubType),
                     FIELD(iResNumber),
                     FIELD(aResAttrTab).tag(0).optional(),
                     FIELD(aMaintainInfoTab).tag(1).optional(),
                     FIELD(wholeLabel).tag(2).optional());

TAVO_DEFINE_LIST(AsnResourceReqSeqOf);
TAVO_DEFINE_LIST(AsnResourceReqSeqOf1);
TAVO_DEFINE_LIST(AsnResourceReqSeqOf2);
TAVO_DEFINE_SEQUENCE(AsnResourceReq, kCommonModule, -1156,
                     FIELD(res),
                     FIELD(attrList).tag(0).optional(),
                     FIELD(iUserID).tag(1).optional(),
                     FIELD(iFlag).tag(2).optional(),
                     FIELD(aMaintainInfoTab).tag(3).optional(),
                     FIELD(attrGrpIDLst).tag(4).optional());

TAVO_DEFINE_LIST(AsnResourceTreeReq);

TAVO_DEFINE_SEQUENCE(AsnResourceNotify, kCommonModule, -478,
                     FIELD(resDN),
                     FIELD(label).tag(0).optional(),
                     FIELD(maintype).tag(1).optional(),
                     FIELD(subtype).tag(2).optional(),
                     FIELD(iResNumber).tag(3).optional(),
                     FIELD(lstattr).tag(4).optional(),
                     FIELD(iid).tag(5).optional(),
                     FIELD(userid).tag(6).optional());

TAVO_DEFINE_LIST(AsnResourceNotifyList);

}  // namespace tavo
