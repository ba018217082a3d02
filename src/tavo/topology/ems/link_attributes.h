// Changing the attributes of a link, and reading the ports of links.
#ifndef TAVO_TOPOLOGY_EMS_LINK_ATTRIBUTES_H
#define TAVO_TOPOLOGY_EMS_LINK_ATTRIBUTES_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/link_updates.h"
#include "tavo/topology/model/registration.h"

namespace tavo {

/// For AsnEmsIfAddLinkAttrReq::lstAttr.
TAVO_LIST(AsnEmsIfAddLinkAttrReqSeqOf, AsnTopoObjAttrTab);

/// Asks to give a link more attributes.
class AsnEmsIfAddLinkAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfAddLinkAttrReq);

  AsnInt iUserID;
  AsnOcts strLinkID;
  AsnEmsIfAddLinkAttrReqSeqOf lstAttr;
};

/// For AsnEmsIfModifyLinkAttrReq::lstAttr.
TAVO_LIST(AsnEmsIfModifyLinkAttrReqSeqOf, AsnTopoObjAttrTab);

/// Asks to give a link's attributes new values.
class AsnEmsIfModifyLinkAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfModifyLinkAttrReq);

  AsnInt iUserID;
  AsnOcts strLinkID;
  AsnEmsIfModifyLinkAttrReqSeqOf lstAttr;
};

/// For AsnEmsIfDeleteLinkAttrReq::lstAttrID.
TAVO_LIST(AsnEmsIfDeleteLinkAttrReqSeqOf, AsnInt);

/// Asks to take attributes from a link.
class AsnEmsIfDeleteLinkAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDeleteLinkAttrReq);

  AsnInt iUserID;
  AsnOcts strLinkID;
  AsnEmsIfDeleteLinkAttrReqSeqOf lstAttrID;
};

/// For AsnEmsIfUpdateLinkByEndpointAndClassReq::lstAttr.
TAVO_LIST(AsnEmsIfUpdateLinkByEndpointAndClassReqSeqOf, AsnTopoObjAttrTab);

/// Asks to change a link, which it names by the objects at its ends and perhaps by its class.
class AsnEmsIfUpdateLinkByEndpointAndClassReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfUpdateLinkByEndpointAndClassReq);

  AsnOcts strLeftObjID;
  AsnOcts strRightObjID;
  AsnInt* iLinkClass;                                     ///< Optional.
  AsnLinkProperty* linkProperty;                          ///< Optional.
  AsnEmsIfUpdateLinkByEndpointAndClassReqSeqOf* lstAttr;  ///< Optional.
};

/// Asks for link ports, and gives a process ID. Answered by AsnEmsIfGetLinkPortsResp.
class AsnEmsIfGetLinkPortsReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetLinkPortsReq);

  AsnInt iProcID;
};

/// For AsnEmsIfGetLinkPortsResp::oLinkPortSet.
TAVO_LIST(AsnEmsIfGetLinkPortsRespSeqOf, AsnLinkPort);

/// Returns link ports, with a sequence number and a total.
class AsnEmsIfGetLinkPortsResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetLinkPortsResp);

  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnEmsIfGetLinkPortsRespSeqOf oLinkPortSet;
};

}  // namespace tavo

#endif
