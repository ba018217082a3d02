// Adding a device and placing it on the map, with one request for each protocol.
#ifndef TAVO_DEVICE_LIFECYCLE_ADDITION_H
#define TAVO_DEVICE_LIFECYCLE_ADDITION_H

#include "tavo/device/attributes/device_type.h"
#include "tavo/device/attributes/extended_info.h"
#include "tavo/device/attributes/snmp.h"
#include "tavo/device/attributes/time_zones.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnAddSnmpDevReq::oDevTypeSet.
TAVO_LIST(AsnAddSnmpDevReqSeqOf, AsnTopoDevType);

/// Asks to add a device that speaks SNMP.
class AsnAddSnmpDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAddSnmpDevReq);

  AsnInt iUserID;
  AsnOcts strDevIP;
  AsnOcts strDevIPMask;
  AsnOcts strDevName;
  AsnOcts strPhyPath;
  AsnSnmpPara* oSnmp;
  AsnOcts strComment;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnAddSnmpDevReqSeqOf* oDevTypeSet;  ///< Optional.
  AsnDevInfoEx* oDevInfoEx;            ///< Optional.
  AsnInt* iEmState;                    ///< Optional.
  AsnEmsIfZoneInfo* oZoneInfo;         ///< Optional.
  AsnOcts* strNodeAlias;               ///< Optional.
  AsnOcts* strTaskRemark;              ///< Optional.
  AsnMap* oParamMap;                   ///< Optional.
  AsnOcts* strSecuClass;               ///< Optional.
};

/// Asks to add a device that speaks MML. The ports and credentials are fields of its own.
class AsnAddMmlDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAddMmlDevReq);

  AsnInt iUserID;
  AsnOcts strDevIP;
  AsnOcts strDevIPMask;
  AsnOcts strDevName;
  AsnOcts strPhyPath;
  AsnInt iMPort;
  AsnInt iWPort;
  AsnInt iSPort;
  AsnOcts strUserName;
  AsnOcts strUserPwd;  ///< Secret.
  AsnOcts strComment;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnTopoDevType* oDevType;     ///< Optional.
  AsnDevInfoEx* oDevInfoEx;     ///< Optional.
  AsnInt* iEmState;             ///< Optional.
  AsnEmsIfZoneInfo* oZoneInfo;  ///< Optional.
  AsnOcts* strNodeAlias;        ///< Optional.
  AsnInt* iSecurityProtocol;    ///< Optional.
};

/// Asks to add a device that speaks XML. The credentials are fields of its own.
class AsnAddXmlDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAddXmlDevReq);

  AsnInt iUserID;
  AsnOcts strDevIP;
  AsnOcts strDevIPMask;
  AsnOcts strDevName;
  AsnOcts strPhyPath;
  AsnOcts strUserName;
  AsnOcts strUserPwd;  ///< Secret.
  AsnOcts strComment;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnTopoDevType* oDevType;     ///< Optional.
  AsnDevInfoEx* oDevInfoEx;     ///< Optional.
  AsnInt* iEmState;             ///< Optional.
  AsnEmsIfZoneInfo* oZoneInfo;  ///< Optional.
  AsnOcts* strNodeAlias;        ///< Optional.
};

}  // namespace tavo

#endif
