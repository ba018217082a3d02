#include "tavo/topology/ems/static_types.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoReqSeqOf);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnTopoRegisterStaticInfoReq, kCommonModule, -2115,
                     FIELD(lstResMainType).tag(0).optional(),
                     FIELD(lstResSubType).tag(1).optional());

TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf1);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf2);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf3);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf4);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf5);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf6);
TAVO_DEFINE_LIST(AsnTopoRegisterStaticInfoExReqSeqOf7);
TAVO_DEFINE_SEQUENCE(AsnTopoRegisterStaticInfoExReq, kCommonModule, -2117,
                     FIELD(lstResMainType).tag(0).optional(),
                     FIELD(lstResSubType).tag(1).optional(),
                     FIELD(lstNodeType).tag(2).optional(),
                     FIELD(lstDevTypeAndNodeType).tag(3).optional(),
                     FIELD(lstResTmpl).tag(4).optional(),
                     FIELD(lstNEType).tag(5).optional(),
                     FIELD(lstSNType).tag(6).optional(),
                     FIELD(lstLKType).tag(7).optional());

}  // namespace tavo
