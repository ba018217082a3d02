#include "tavo/topology/ems/link_attributes.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnEmsIfAddLinkAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfAddLinkAttrReq, kCommonModule, -1473,
                     FIELD(iUserID),
                     FIELD(strLinkID),
                     FIELD(lstAttr));

TAVO_DEFINE_LIST(AsnEmsIfModifyLinkAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfModifyLinkAttrReq, kCommonModule, -1478,
                     FIELD(iUserID),
                     FIELD(strLinkID),
                     FIELD(lstAttr));

TAVO_DEFINE_LIST(AsnEmsIfDeleteLinkAttrReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfDeleteLinkAttrReq, kCommonModule, -1483,
                     FIELD(iUserID),
                     FIELD(strLinkID),
                     FIELD(lstAttrID));

TAVO_DEFINE_LIST(AsnEmsIfUpdateLinkByEndpointAndClassReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfUpdateLinkByEndpointAndClassReq, kCommonModule, -747,
                     FIELD(strLeftObjID),
                     FIELD(strRightObjID),
                     FIELD(iLinkClass).tag(0).optional(),
                     FIELD(linkProperty).tag(1).optional(),
                     FIELD(lstAttr).tag(2).optional());

TAVO_DEFINE_SEQUENCE(AsnEmsIfGetLinkPortsReq, kCommonModule, -1509,
                     FIELD(iProcID));

TAVO_DEFINE_LIST(AsnEmsIfGetLinkPortsRespSeqOf);
TAVO_DEFINE_SEQUENCE(AsnEmsIfGetLinkPortsResp, kCommonModule, -1512,
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oLinkPortSet));

}  // namespace tavo
