// Creating and configuring shelf devices.
#ifndef TAVO_DEVICE_LIFECYCLE_SHELVES_H
#define TAVO_DEVICE_LIFECYCLE_SHELVES_H

#include "tavo/device/attributes/device_type.h"
#include "tavo/device/attributes/extended_info.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// A frame within a shelf.
class AsnSubFrameTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubFrameTab);

  AsnOcts resDN;
  AsnInt iFrameID;
};

/// For AsnCreateShelfDevReq::oFrameLst.
TAVO_LIST(AsnCreateShelfDevReqSeqOf, AsnSubFrameTab);
/// For AsnCreateShelfDevReq::oShelfInfo.
TAVO_LIST(AsnCreateShelfDevReqSeqOf1, AsnResAttrTab);

/// Asks to create a shelf and place it on the map.
class AsnCreateShelfDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCreateShelfDevReq);

  AsnInt iUserID;
  AsnOcts strDevName;
  AsnOcts strPhyPath;
  AsnOcts strComment;
  AsnInt iPosX;
  AsnInt iPosY;
  AsnTopoDevType* oDevType;                ///< Optional.
  AsnDevInfoEx* oDevInfoEx;                ///< Optional.
  AsnCreateShelfDevReqSeqOf* oFrameLst;    ///< Optional.
  AsnCreateShelfDevReqSeqOf1* oShelfInfo;  ///< Optional.
};

/// For AsnConfigShelfReq::oFrameLst.
TAVO_LIST(AsnConfigShelfReqSeqOf, AsnSubFrameTab);

/// Asks to give a shelf these frames.
class AsnConfigShelfReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnConfigShelfReq);

  AsnInt iUserID;
  AsnInt iSheftID;
  AsnConfigShelfReqSeqOf* oFrameLst;  ///< Optional.
};

/// Asks to add these resources to a shelf device.
class AsnEmsConfigShelfReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsConfigShelfReq);

  AsnInt iUserID;
  AsnInt iDevID;
  AsnResourceTreeReq* oAddResTree;  ///< Optional.
};

}  // namespace tavo

#endif
