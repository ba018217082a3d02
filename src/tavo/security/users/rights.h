// What a user or group may do, and to what.
#ifndef TAVO_SECURITY_USERS_RIGHTS_H
#define TAVO_SECURITY_USERS_RIGHTS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Lets a user or group run one command on one object.
class OperateAuthorityID : public AsnType {
 public:
  TAVO_SEQUENCE(OperateAuthorityID);

  AsnInt guID;  ///< The ID of a group or of a user.
  AsnInt objectNumber;
  AsnInt mainType;
  AsnInt subType;
  AsnInt operateCmd;
  AsnInt* objectType;  ///< Optional.
};

/// For AsnMngDataInfo::lstMngInt.
TAVO_LIST(AsnMngDataInfoSeqOf, AsnInt);

/// Manageable things of one kind, named by string, by number or both.
class AsnMngDataInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMngDataInfo);

  AsnInt type;
  ASNSTRINGS* lstMngStr;           ///< Optional.
  AsnMngDataInfoSeqOf* lstMngInt;  ///< Optional.
};

/// For GeneralManageableRight::mngRight.
TAVO_LIST(GeneralManageableRightSeqOf, AsnMngDataInfo);
/// For GeneralManageableRight::uMngRight.
TAVO_LIST(GeneralManageableRightSeqOf1, AsnMngDataInfo);

/// All that a user or group may manage.
class GeneralManageableRight : public AsnType {
 public:
  TAVO_SEQUENCE(GeneralManageableRight);

  AsnInt nGUID;                             ///< The ID of a group or of a user.
  GeneralManageableRightSeqOf* mngRight;    ///< Optional.
  GeneralManageableRightSeqOf1* uMngRight;  ///< Optional.
  AsnInt* globalNetMngRight;                ///< Optional.
};

/// Asks that the rights to manage one device hold for another too.
class AsnCopyMngRightReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnCopyMngRightReq);

  AsnInt iSrcDevID;
  AsnInt iDstDevID;
};

/// Returns the mode in which rights are granted.
class AsnGetRightModeRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnGetRightModeRsp);

  AsnInt result;
  AsnInt rightMode;
};

}  // namespace tavo

#endif
