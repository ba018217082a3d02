// Named sets of default SNMP parameters.
#ifndef TAVO_DEVICE_ATTRIBUTES_SNMP_PROFILES_H
#define TAVO_DEVICE_ATTRIBUTES_SNMP_PROFILES_H

#include "tavo/device/attributes/snmp.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A profile: SNMP parameters under a name.
class AsnDefaultSnmpPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDefaultSnmpPara);

  AsnOcts szProfileName;
  AsnSnmpPara* oSnmpPara;
};

/// For AsnDefaultSnmpParaKey::iVersion.
TAVO_INTEGER(AsnDefaultSnmpParaKeyInt);

/// Selects a profile by name, and perhaps by SNMP version.
class AsnDefaultSnmpParaKey : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDefaultSnmpParaKey);

  AsnOcts szProfileName;
  AsnDefaultSnmpParaKeyInt* iVersion;  ///< Optional.
};

/// For AsnDefaultSnmpSetPara::iOperType.
TAVO_INTEGER(AsnDefaultSnmpSetParaInt);

/// Asks to apply an operation to a profile.
class AsnDefaultSnmpSetPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDefaultSnmpSetPara);

  AsnDefaultSnmpSetParaInt iOperType;
  AsnDefaultSnmpPara* oSnmpPara;
};

/// For AsnMapIfQueryDftParaReq::lstSnmpPara.
TAVO_LIST(AsnMapIfQueryDftParaReqSeqOf, AsnDefaultSnmpParaKey);

/// Asks for profiles. Answered by AsnMapIfQueryDftParaResp.
class AsnMapIfQueryDftParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfQueryDftParaReq);

  AsnInt* iLoginiUserID;                      ///< Optional.
  AsnMapIfQueryDftParaReqSeqOf* lstSnmpPara;  ///< Optional. Holds keys, not parameters.
};

/// For AsnMapIfQueryDftParaResp::oSnmpPara.
TAVO_LIST(AsnMapIfQueryDftParaRespSeqOf, AsnDefaultSnmpPara);

/// Returns the profiles found.
class AsnMapIfQueryDftParaResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfQueryDftParaResp);

  AsnInt iResult;
  AsnMapIfQueryDftParaRespSeqOf oSnmpPara;
};

}  // namespace tavo

#endif
