// Acknowledging, operating on and checking alarms.
#ifndef TAVO_FAULT_QUERY_OPERATIONS_H
#define TAVO_FAULT_QUERY_OPERATIONS_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnNBOperateFaultStrcReq::lSerialNos.
TAVO_LIST(AsnNBOperateFaultStrcReqSeqOf, AsnInt);

/// Asks to operate on alarms in a user's name. Answered by AsnNBOperateFaultStrcRsp.
class AsnNBOperateFaultStrcReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNBOperateFaultStrcReq);

  AsnNBOperateFaultStrcReqSeqOf lSerialNos;
  AsnInt lUserID;
  AsnOcts strUserName;
};

/// For AsnNBOperateFaultStrcRsp::lSerialNos.
TAVO_LIST(AsnNBOperateFaultStrcRspSeqOf, AsnInt);

/// Returns the outcome of an operation, with serial numbers of alarms.
class AsnNBOperateFaultStrcRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNBOperateFaultStrcRsp);

  AsnInt iErrorCode;
  AsnNBOperateFaultStrcRspSeqOf lSerialNos;
};

/// How one alarm fared.
class AsnNBOperateOnePairResultStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNBOperateOnePairResultStrc);

  AsnInt lSerialNo;
  AsnInt lOperateResult;
};

/// How several alarms fared.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnNBOperateOnePairResultStrcList, AsnNBOperateOnePairResultStrc);

/// Asks to acknowledge each of these alarms by itself.
class AsnNBOneByOneAckAlmStrcReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNBOneByOneAckAlmStrcReq);

  ASNULList lstSerialNo;
  AsnInt* lUserID;          ///< Optional.
  AsnOcts* strAckUserName;  ///< Optional.
};

/// The IDs of objects on the map.
TAVO_LIST(AsnTopoOIDList, AsnOcts);

/// Another process asks to operate on alarms. It gives both serial numbers and objects.
class AsnOtherOperateFaultStrcReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherOperateFaultStrcReq);

  ASNULList lstSerialNo;
  AsnTopoOIDList lstTopoOID;
  AsnInt lOperateType;
  AsnInt* lUserID;                    ///< Optional.
  AsnOcts* strUserName;               ///< Optional.
  AsnPekkSDateTimeStrc* faultDateTm;  ///< Optional.
};

/// The status of a checked alarm, and when it cleared.
class AsnSvrToOtherChkAlmResult : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToOtherChkAlmResult);

  AsnInt ulSerialNo;
  AsnInt ulStatus;
  AsnPekkSDateTimeStrc* clearTime;
};

/// What a check found for each alarm.
TAVO_LIST(AsnSvrToOtherChkAlmResultList, AsnSvrToOtherChkAlmResult);

/// Returns the findings of a check of alarms.
class AsnSvrToOtherChkAlmRsp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToOtherChkAlmRsp);

  AsnInt ulErrorCode;
  AsnSvrToOtherChkAlmResultList chkResults;
};

/// A message that holds nothing but the ID of a user.
class AsnPekkSUserID : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSUserID);

  AsnInt lUserID;
};

}  // namespace tavo

#endif
