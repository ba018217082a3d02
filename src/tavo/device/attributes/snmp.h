// How a device is reached over SNMP.
#ifndef TAVO_DEVICE_ATTRIBUTES_SNMP_H
#define TAVO_DEVICE_ATTRIBUTES_SNMP_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnSnmpPara::iVersion.
TAVO_INTEGER(AsnSnmpParaInt);
/// For AsnSnmpPara::iUseGetBulk.
TAVO_INTEGER(AsnSnmpParaInt1);

/// Version, credentials and timing of the SNMP access to a device.
class AsnSnmpPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSnmpPara);

  AsnSnmpParaInt iVersion;
  AsnOcts szGetCommunity;  ///< Secret.
  AsnOcts szSetCommunity;  ///< Secret.
  AsnInt iPort;
  AsnInt iStatusPollInterval;
  AsnInt iConfPollInterval;
  AsnInt iTimeout;
  AsnInt iRetries;
  AsnSnmpParaInt1 iUseGetBulk;
  AsnInt iMinRepeat;
  AsnInt iMaxRepeat;
  AsnOcts szDevstrUserName;
  AsnOcts szContextName;
  AsnOcts szContextID;
  AsnInt iAuthProto;
  AsnOcts szAuthPwd;  ///< Secret.
  AsnInt iPrivProto;
  AsnOcts szPrivPwd;    ///< Secret.
  AsnOcts* szLocation;  ///< Optional.
  AsnOcts* szEngineID;  ///< Optional.
};

/// Says which device a set of SNMP parameters belongs to.
class AsnDevSnmpPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevSnmpPara);

  AsnInt iDevID;
  AsnSnmpPara* oSnmpPara;
};

/// For AsnMapIfDevParaReq::iDevIDSet.
TAVO_LIST(AsnMapIfDevParaReqSeqOf, AsnInt);

/// Asks for the SNMP parameters of devices. Answered by AsnMapIfDevParaInqResp.
class AsnMapIfDevParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDevParaReq);

  AsnInt iLoginiUserID;
  AsnMapIfDevParaReqSeqOf iDevIDSet;  ///< A list of IDs, not one.
};

/// For AsnMapIfDevParaInqResp::oSnmpPara.
TAVO_LIST(AsnMapIfDevParaInqRespSeqOf, AsnDevSnmpPara);

/// Returns the SNMP parameters of each device asked for.
class AsnMapIfDevParaInqResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDevParaInqResp);

  AsnInt iResult;
  AsnMapIfDevParaInqRespSeqOf oSnmpPara;
};

/// For AsnMapIfSetAsnDevSnmpParaReq::oSnmpPara.
TAVO_LIST(AsnMapIfSetAsnDevSnmpParaReqSeqOf, AsnDevSnmpPara);

/// Asks to store the SNMP parameters of devices.
class AsnMapIfSetAsnDevSnmpParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSetAsnDevSnmpParaReq);

  AsnInt iLoginiUserID;
  AsnMapIfSetAsnDevSnmpParaReqSeqOf oSnmpPara;
};

}  // namespace tavo

#endif
