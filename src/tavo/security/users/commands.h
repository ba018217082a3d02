// Commands, the sets they are grouped into, and the session-style request that fetches some of
// those sets.
#ifndef TAVO_SECURITY_USERS_COMMANDS_H
#define TAVO_SECURITY_USERS_COMMANDS_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A command: its ID, plus its main type and subtype.
class CmdAttr : public AsnType {
 public:
  TAVO_SEQUENCE(CmdAttr);

  AsnInt cmdID;
  AsnInt mainType;
  AsnInt subType;
};

/// For CmdSetAttr::cmdIDList.
TAVO_LIST(CmdSetAttrSeqOf, CmdAttr);

/// A set of commands under its ID.
class CmdSetAttr : public AsnType {
 public:
  TAVO_SEQUENCE(CmdSetAttr);

  AsnInt cmdSetID;
  CmdSetAttrSeqOf* cmdIDList;  ///< Optional. Holds whole commands, not bare IDs.
};

/// For GetSomeCmdSetReq::cmdSetIDList.
TAVO_LIST(GetSomeCmdSetReqSeqOf, AsnInt);

/// Asks for command sets by ID. Answered by GetSomeCmdSetRsp.
class GetSomeCmdSetReq : public AsnType {
 public:
  TAVO_SEQUENCE(GetSomeCmdSetReq);

  SessionUserID* sessionUserID;
  GetSomeCmdSetReqSeqOf* cmdSetIDList;  ///< Optional.
};

/// For GetSomeCmdSetRsp::cmdSetList.
TAVO_LIST(GetSomeCmdSetRspSeqOf, CmdSetAttr);

/// Returns the command sets asked for.
class GetSomeCmdSetRsp : public AsnType {
 public:
  TAVO_SEQUENCE(GetSomeCmdSetRsp);

  AsnInt loginUserID;
  AsnInt result;
  GetSomeCmdSetRspSeqOf* cmdSetList;  ///< Optional.
};

}  // namespace tavo

#endif
