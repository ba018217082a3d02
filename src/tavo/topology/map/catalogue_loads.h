// Loading the catalogues that a map client needs.
#ifndef TAVO_TOPOLOGY_MAP_CATALOGUE_LOADS_H
#define TAVO_TOPOLOGY_MAP_CATALOGUE_LOADS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/registration.h"

namespace tavo {

/// Asks for all types of submap. Answered by AsnMapIfLoadSubmapTypesAck.
class AsnMapIfLoadSubmapTypesReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadSubmapTypesReq);

  AsnInt iUserID;
};

/// For AsnMapIfLoadSubmapTypesAck::aSubmapTypeSet.
TAVO_LIST(AsnMapIfLoadSubmapTypesAckSeqOf, AsnSubmapTypeTab);

/// Returns one page of submap types.
class AsnMapIfLoadSubmapTypesAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadSubmapTypesAck);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnMapIfLoadSubmapTypesAckSeqOf aSubmapTypeSet;
};

/// Asks how types of views and of objects relate. Answered by AsnMapIfLoadViewTypeToObjTypeAck.
class AsnMapIfLoadViewTypeToObjTypeReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadViewTypeToObjTypeReq);

  AsnInt iUserID;
};

/// Returns all those relations at once.
class AsnMapIfLoadViewTypeToObjTypeAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfLoadViewTypeToObjTypeAck);

  AsnInt iReturnCode;
  AsnTopoViewTypeToObjTypeList lstViewTypeToObjType;
};

}  // namespace tavo

#endif
