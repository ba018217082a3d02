// How the connection to a device is secured.
#ifndef TAVO_DEVICE_ATTRIBUTES_SSL_H
#define TAVO_DEVICE_ATTRIBUTES_SSL_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A device's SSL settings, each of which may be left out.
class AsnSSLPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSSLPara);

  AsnInt* iEnableSSL;                ///< Optional.
  AsnInt* iProtocolVersion;          ///< Optional.
  AsnInt* iEcryptLevel;              ///< Optional.
  AsnInt* iEnableAuthPeer;           ///< Optional.
  AsnInt* iEnableSessionReuse;       ///< Optional.
  AsnInt* iEnableSSLPortAutoAdapt;   ///< Optional.
  AsnInt* iSessionTimeout;           ///< Optional.
  AsnInt* iCertificateDisposeState;  ///< Optional.
  AsnOcts* strCertificatePath;       ///< Optional.
};

/// Says which device a set of SSL settings belongs to.
class AsnDevSSLPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevSSLPara);

  AsnInt iDevID;
  AsnSSLPara* oSSLPara;
};

/// For AsnMapIfDevSSLParaInqReq::iDevIDSet.
TAVO_LIST(AsnMapIfDevSSLParaInqReqSeqOf, AsnInt);

/// Asks for the SSL settings of devices. Answered by AsnMapIfDevSSLParaInqResp.
class AsnMapIfDevSSLParaInqReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDevSSLParaInqReq);

  AsnInt iUserID;
  AsnMapIfDevSSLParaInqReqSeqOf iDevIDSet;  ///< A list of IDs, not one.
};

/// For AsnMapIfDevSSLParaInqResp::oSSLPara.
TAVO_LIST(AsnMapIfDevSSLParaInqRespSeqOf, AsnDevSSLPara);

/// Returns the SSL settings of each device asked for.
class AsnMapIfDevSSLParaInqResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfDevSSLParaInqResp);

  AsnInt iResult;
  AsnMapIfDevSSLParaInqRespSeqOf oSSLPara;
};

/// For AsnMapIfSetDevSSLParaReq::oSSLPara.
TAVO_LIST(AsnMapIfSetDevSSLParaReqSeqOf, AsnDevSSLPara);

/// Asks to store the SSL settings of devices.
class AsnMapIfSetDevSSLParaReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfSetDevSSLParaReq);

  AsnInt iUserID;
  AsnMapIfSetDevSSLParaReqSeqOf oSSLPara;
};

}  // namespace tavo

#endif
