// Synchronising a peer with the resource manager.
#ifndef TAVO_RESOURCE_SYNCHRONISATION_H
#define TAVO_RESOURCE_SYNCHRONISATION_H

#include "tavo/framework/declare.h"
#include "tavo/resource/rows.h"

namespace tavo {

/// Starts a synchronisation. Answered by one AsnResHandsyncRsp or more.
class AsnResHandsyncReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResHandsyncReq);

  AsnInt requestid;
};

/// For AsnResHandsyncRsp::res.
TAVO_LIST(AsnResHandsyncRspSeqOf, AsnResourceReq);

/// Returns one numbered piece of the resources.
class AsnResHandsyncRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResHandsyncRsp);

  AsnInt result;
  AsnResHandsyncRspSeqOf* res;  ///< Optional.
  AsnInt end;                   ///< Marks the last piece.
  AsnInt sno;                   ///< The number of this piece.
};

}  // namespace tavo

#endif
