// Reading shelf devices and their frames.
#ifndef TAVO_DEVICE_LIFECYCLE_SHELF_QUERIES_H
#define TAVO_DEVICE_LIFECYCLE_SHELF_QUERIES_H

#include "tavo/device/lifecycle/shelves.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// A request about shelves that names just the user.
class AsnShelfReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfReq);

  AsnInt iUserID;
};

/// For AsnObtainShelfDevReq::oShelfDevIDLst.
TAVO_LIST(AsnObtainShelfDevReqSeqOf, AsnInt);

/// Asks for shelves, perhaps by ID. Answered by AsnObtainShelfDevRsp.
class AsnObtainShelfDevReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnObtainShelfDevReq);

  AsnInt iUserID;
  AsnObtainShelfDevReqSeqOf* oShelfDevIDLst;  ///< Optional.
};

/// For AsnShelfDev::oFrameNodeLst.
TAVO_LIST(AsnShelfDevSeqOf, AsnSubFrameTab);

/// A shelf with its frames and its resource row.
class AsnShelfDev : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfDev);

  AsnInt iSheftID;
  AsnShelfDevSeqOf* oFrameNodeLst;  ///< Optional.
  AsnResourceTabEx* resResTab;
};

/// For AsnObtainShelfDevRsp::oShelfDevLst.
TAVO_LIST(AsnObtainShelfDevRspSeqOf, AsnShelfDev);

/// Returns the shelves found.
class AsnObtainShelfDevRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnObtainShelfDevRsp);

  AsnInt iResult;
  AsnObtainShelfDevRspSeqOf* oShelfDevLst;  ///< Optional.
};

/// For AsnShelfStaticInfo::aResAttrTab.
TAVO_LIST(AsnShelfStaticInfoSeqOf, AsnResAttrTab);

/// A shelf type, perhaps with a list of attribute values.
class AsnShelfStaticInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfStaticInfo);

  AsnInt iShelfType;
  AsnShelfStaticInfoSeqOf* aResAttrTab;  ///< Optional.
};

/// For AsnShelfStaticInfoRsp::shelfInfoLst.
TAVO_LIST(AsnShelfStaticInfoRspSeqOf, AsnShelfStaticInfo);

/// Returns a result, and perhaps a list of shelf types with their attribute values.
class AsnShelfStaticInfoRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfStaticInfoRsp);

  AsnInt result;
  AsnShelfStaticInfoRspSeqOf* shelfInfoLst;  ///< Optional.
};

/// Returns frame nodes by their distinguished names.
class AsnShelfFrameNodesRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnShelfFrameNodesRsp);

  AsnInt result;
  AsnResDNList nodeResDNLst;
};

}  // namespace tavo

#endif
