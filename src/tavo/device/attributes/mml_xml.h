// Access parameters for reaching a device over MML or XML.
#ifndef TAVO_DEVICE_ATTRIBUTES_MML_XML_H
#define TAVO_DEVICE_ATTRIBUTES_MML_XML_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Ports and credentials of the MML access to a device.
class AsnMmlPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMmlPara);

  AsnInt iMPort;
  AsnInt iAPort;
  AsnInt iSPort;
  AsnOcts strUserName;
  AsnOcts strUserPwd;  ///< Secret.
  AsnOcts strOfficeName;
  AsnInt* iSecurityProtocol;  ///< Optional.
};

/// Credentials of the XML access to a device.
class AsnXmlPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnXmlPara);

  AsnOcts strUserName;
  AsnOcts strUserPwd;  ///< Secret.
};

/// Says which device a set of MML parameters belongs to.
class AsnDevMMLPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevMMLPara);

  AsnInt iDevID;
  AsnMmlPara* oMmlPara;
};

/// Says which device a set of XML parameters belongs to. It travels alone.
class AsnDevXMLPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevXMLPara);

  AsnInt iDevID;
  AsnXmlPara* oXmlPara;
};

/// For AsnMapIfSetDevMmlParaReq::oMmlPara.
TAVO_LIST(AsnMapIfSetDevMmlParaReqSeqOf, AsnDevMMLPara);

/// Asks to store the MML parameters of devices.
class AsnMapIfSetDevMmlParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSetDevMmlParaReq);

  AsnInt iUserID;
  AsnMapIfSetDevMmlParaReqSeqOf oMmlPara;
};

/// Asks to try out MML parameters on one device.
class AsnTestDevMmlParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTestDevMmlParaReq);

  AsnInt iUserID;
  AsnDevMMLPara* oMmlPara;
};

}  // namespace tavo

#endif
