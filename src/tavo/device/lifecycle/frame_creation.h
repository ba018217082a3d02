// Creating a device that is made of frames.
#ifndef TAVO_DEVICE_LIFECYCLE_FRAME_CREATION_H
#define TAVO_DEVICE_LIFECYCLE_FRAME_CREATION_H

#include "tavo/device/attributes/extended_info.h"
#include "tavo/device/attributes/mml_xml.h"
#include "tavo/device/attributes/snmp.h"
#include "tavo/device/attributes/ssl.h"
#include "tavo/device/attributes/time_zones.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/rows.h"
#include "tavo/topology/model/node_creation.h"

namespace tavo {

/// For AsnEmsIfCreateFrame::oResReqLst.
TAVO_LIST(AsnEmsIfCreateFrameSeqOf, AsnResourceReq);

/// The node of a frame, and the resources in it.
class AsnEmsIfCreateFrame : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateFrame);

  AsnEmsIfCreateNodeReq* aNode;
  AsnEmsIfCreateFrameSeqOf* oResReqLst;  ///< Optional.
};

/// For AsnEmsIfCreateDevExReq::oCreateFrameLst.
TAVO_LIST(AsnEmsIfCreateDevExReqSeqOf, AsnEmsIfCreateFrame);

/// Asks to create a device with frames in place of nodes. From [4] on, its tags differ from those
/// of AsnEmsIfCreateDevReq.
class AsnEmsIfCreateDevExReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateDevExReq);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnOcts strDevSysOID;
  AsnOcts strDevIPAddr;
  AsnOcts strDevMACAddr;
  AsnOcts strDevName;
  AsnOcts strDevSubnetMask;
  AsnSnmpPara* oSnmp;                            ///< Optional.
  AsnMmlPara* oMml;                              ///< Optional.
  AsnXmlPara* oXml;                              ///< Optional.
  AsnDevInfoEx* oDevInfoEx;                      ///< Optional.
  AsnInt* iContainerType;                        ///< Optional.
  AsnEmsIfCreateDevExReqSeqOf* oCreateFrameLst;  ///< Optional.
  AsnOcts* strDevDetailVersion;                  ///< Optional.
  AsnInt* iPort;                                 ///< Optional.
  AsnEmsIfZoneInfo* oZoneInfo;                   ///< Optional.
  AsnInt* iResNumber;                            ///< Optional.
  AsnDevSSLPara* oSSLPara;                       ///< Optional.
  AsnOcts* strSecuClass;                         ///< Optional.
  AsnOcts* strCodeSet;                           ///< Optional.
  AsnResAttrList* lstAttr;                       ///< Optional.
  AsnMAPTMKEY2SVAL* asnKey2Val;                  ///< Optional.
};

/// Devices with frames, to be created together.
TAVO_LIST(AsnEmsIfLstCreateDevEx, AsnEmsIfCreateDevExReq);

/// Asks to create several devices with frames.
class AsnEmsIfBatchCreateDevExReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfBatchCreateDevExReq);

  AsnEmsIfLstCreateDevEx lstDev;
};

}  // namespace tavo

#endif
