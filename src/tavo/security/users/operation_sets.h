// Operations, grouped by main type and subtype, and by operation set.
#ifndef TAVO_SECURITY_USERS_OPERATION_SETS_H
#define TAVO_SECURITY_USERS_OPERATION_SETS_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"
#include "tavo/security/users/commands.h"

namespace tavo {

/// One operation, identified by a command.
class OperateInfo : public AsnType {
 public:
  TAVO_SEQUENCE(OperateInfo);

  CmdAttr* operateCode;
  AsnOcts* operateName;         ///< Optional.
  AsnInt* operateType;          ///< Optional.
  AsnInt* operateIsRightCheck;  ///< Optional.
  AsnInt* operatePerilLevel;    ///< Optional.
};

/// For TypeOperateInfo::operateIDList.
TAVO_LIST(TypeOperateInfoSeqOf, OperateInfo);

/// All operations sharing one main type and subtype.
class TypeOperateInfo : public AsnType {
 public:
  TAVO_SEQUENCE(TypeOperateInfo);

  AsnInt mainType;
  AsnInt subType;
  TypeOperateInfoSeqOf operateIDList;  ///< Holds whole operations, not bare IDs.
};

/// What describes an operation set, apart from its ID.
class OperateSetCommonAttr : public AsnType {
 public:
  TAVO_SEQUENCE(OperateSetCommonAttr);

  AsnOcts operateSetName;
  AsnInt mainType;
  AsnInt subType;
  AsnOcts description;
};

/// An operation set under its ID. It travels alone.
class OperateSetAttr : public AsnType {
 public:
  TAVO_SEQUENCE(OperateSetAttr);

  AsnInt operateSetID;
  OperateSetCommonAttr* operateSetCommonAttr;
  AsnInt* operSetLevel;  ///< Optional.
};

/// Asks for the operations under one main type and subtype. Answered by TypeOperateInfosRsp.
class GetOperateReq : public AsnType {
 public:
  TAVO_SEQUENCE(GetOperateReq);

  SessionUserID* sessionUserID;
  AsnInt mainType;
  AsnInt subType;
};

/// For TypeOperateInfosRsp::operateInfos.
TAVO_LIST(TypeOperateInfosRspSeqOf, TypeOperateInfo);

/// Returns operations, grouped by type.
class TypeOperateInfosRsp : public AsnType {
 public:
  TAVO_SEQUENCE(TypeOperateInfosRsp);

  AsnInt result;
  TypeOperateInfosRspSeqOf* operateInfos;  ///< Optional.
};

/// Asks about one operation set. Answered by OperateSetAllAttrRsp.
class OperateSetReq : public AsnType {
 public:
  TAVO_SEQUENCE(OperateSetReq);

  SessionUserID* sessionUserID;
  AsnInt operateSetID;
  AsnInt writeLog;
};

/// For OperateSetAllAttrRsp::operateIDList.
TAVO_LIST(OperateSetAllAttrRspSeqOf, OperateInfo);

/// Returns the description and the operations of a set.
class OperateSetAllAttrRsp : public AsnType {
 public:
  TAVO_SEQUENCE(OperateSetAllAttrRsp);

  AsnInt loginUserID;
  AsnInt result;
  OperateSetCommonAttr* operateSetCommonAttr;  ///< Optional.
  OperateSetAllAttrRspSeqOf* operateIDList;    ///< Optional. Holds whole operations, not bare IDs.
};

}  // namespace tavo

#endif
