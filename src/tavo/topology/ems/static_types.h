// Registering type catalogues with the topology service.
#ifndef TAVO_TOPOLOGY_EMS_STATIC_TYPES_H
#define TAVO_TOPOLOGY_EMS_STATIC_TYPES_H

#include "tavo/framework/declare.h"
#include "tavo/resource/catalogue.h"
#include "tavo/topology/model/registration.h"

namespace tavo {

/// For AsnTopoRegisterStaticInfoReq::lstResMainType.
TAVO_LIST(AsnTopoRegisterStaticInfoReqSeqOf, AsnResMainTypeTab);
/// For AsnTopoRegisterStaticInfoReq::lstResSubType.
TAVO_LIST(AsnTopoRegisterStaticInfoReqSeqOf1, AsnResSubTypeTab);

/// Registers main types and subtypes of resources.
class AsnTopoRegisterStaticInfoReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoRegisterStaticInfoReq);

  AsnTopoRegisterStaticInfoReqSeqOf* lstResMainType;  ///< Optional.
  AsnTopoRegisterStaticInfoReqSeqOf1* lstResSubType;  ///< Optional.
};

/// For AsnTopoRegisterStaticInfoExReq::lstResMainType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf, AsnResMainTypeTab);
/// For AsnTopoRegisterStaticInfoExReq::lstResSubType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf1, AsnResSubTypeTab);
/// For AsnTopoRegisterStaticInfoExReq::lstNodeType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf2, AsnTMNodeTypeTab);
/// For AsnTopoRegisterStaticInfoExReq::lstDevTypeAndNodeType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf3, AsnDevTypeAndNodeTypeTab);
/// For AsnTopoRegisterStaticInfoExReq::lstResTmpl.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf4, AsnResTmplTab);
/// For AsnTopoRegisterStaticInfoExReq::lstNEType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf5, AsnTMTypeInfo);
/// For AsnTopoRegisterStaticInfoExReq::lstSNType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf6, AsnTMTypeInfo);
/// For AsnTopoRegisterStaticInfoExReq::lstLKType.
TAVO_LIST(AsnTopoRegisterStaticInfoExReqSeqOf7, AsnTMTypeInfo);

/// Registers any choice of catalogues: of resources, nodes, templates, network elements, subnets
/// and links.
class AsnTopoRegisterStaticInfoExReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoRegisterStaticInfoExReq);

  AsnTopoRegisterStaticInfoExReqSeqOf* lstResMainType;          ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf1* lstResSubType;          ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf2* lstNodeType;            ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf3* lstDevTypeAndNodeType;  ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf4* lstResTmpl;             ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf5* lstNEType;              ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf6* lstSNType;              ///< Optional.
  AsnTopoRegisterStaticInfoExReqSeqOf7* lstLKType;              ///< Optional.
};

}  // namespace tavo

#endif
