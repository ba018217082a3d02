// The element-management side's requests about subnets.
#ifndef TAVO_TOPOLOGY_EMS_SUBNETS_H
#define TAVO_TOPOLOGY_EMS_SUBNETS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/registration.h"
#include "tavo/topology/model/submaps.h"

namespace tavo {

/// Asks for a new subnet. Answered by AsnTopoCreateSubnetAck.
class AsnEmsIfCreateSubnetReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateSubnetReq);

  AsnInt iUserID;
  AsnSubmapTab* oSubmap;
};

/// Returns the ID of the subnet's submap, or says what went wrong.
class AsnTopoCreateSubnetAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoCreateSubnetAck);

  AsnInt iReturnCode;
  AsnOcts strSubmapID;
  AsnOcts* strErrInfo;  ///< Optional.
};

/// Asks for subnets. Answered by AsnEmsIfGetSubnetResp.
class AsnEmsIfGetSubnetReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetSubnetReq);

  AsnEnumTopoRecords iRecNum;  ///< Selects the records; it is no count.
  AsnOcts strObjID;
};

/// For AsnEmsIfGetSubnetResp::aSubmapSet.
TAVO_LIST(AsnEmsIfGetSubnetRespSeqOf, AsnSubmapTab);

/// Returns one page of subnets as submap rows.
class AsnEmsIfGetSubnetResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetSubnetResp);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnEmsIfGetSubnetRespSeqOf aSubmapSet;
};

/// How a submap fared. It travels alone.
class AsnSubmapReturnCode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapReturnCode);

  AsnOcts strSubmapID;
  AsnInt iReturnCode;
};

}  // namespace tavo

#endif
