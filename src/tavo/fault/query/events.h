// Querying the fault manager for whole alarms.
#ifndef TAVO_FAULT_QUERY_EVENTS_H
#define TAVO_FAULT_QUERY_EVENTS_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/fault/report/to_processes.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// Names one alarm, by a type of device and an alarm ID.
class AsnAlmKeyStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAlmKeyStrc);

  AsnInt cDevType;
  AsnInt sAlmID;
};

/// The keys of the alarms that a query asks for.
TAVO_LIST(AsnAlmKeyList, AsnAlmKeyStrc);

/// For AsnAlmQryExtendCondition::lstStrExtFieldValue.
TAVO_LIST(AsnAlmQryExtendConditionSeqOf, AsnOcts);

/// Compares an extension field of an alarm with some values.
class AsnAlmQryExtendCondition : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAlmQryExtendCondition);

  AsnOcts strExtFieldName;
  AsnAlmQryExtendConditionSeqOf lstStrExtFieldValue;
  AsnInt ucExtFieldType;
  AsnInt ucIsNotFalg;
  AsnInt ucCompareType;
};

/// The further conditions of a query.
TAVO_LIST(AsnLstAlmQryExtendCondition, AsnAlmQryExtendCondition);

/// For AsnOtherToSvrQryAlmEventReq::lstTopoOID.
TAVO_LIST(AsnOtherToSvrQryAlmEventReqSeqOf, AsnDistinguishedResource);
/// For AsnOtherToSvrQryAlmEventReq::addiInfoList.
TAVO_LIST(AsnOtherToSvrQryAlmEventReqSeqOf1, AsnAddiInfo);

/// Asks for the alarms that match. Answered by one AsnSvrToOtherQryResp or more.
class AsnOtherToSvrQryAlmEventReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToSvrQryAlmEventReq);

  AsnInt ucTypeFlag;
  ASNUCList* lstSeverity;      ///< Optional.
  ASNUCList* lstFunctionType;  ///< Optional.
  ASNUCList* lstEventType;     ///< Optional.
  ASNUCList* lstStatus;        ///< Optional.
  AsnAlmKeyList* lstFaultID;   ///< Optional. Holds keys, not bare IDs.
  AsnPekkSDateTimeStrc* occurBeginTm;
  AsnPekkSDateTimeStrc* occurEndTm;
  AsnPekkSDateTimeStrc* recoverBeginTm;  ///< Optional.
  AsnPekkSDateTimeStrc* recoverEndTm;    ///< Optional.
  AsnOtherToSvrQryAlmEventReqSeqOf lstTopoOID;
  AsnOcts strPara;
  AsnLstAlmQryExtendCondition* asnExtQryCon;        ///< Optional.
  AsnInt* rCorflag;                                 ///< Optional.
  AsnInt* resTypeFlag;                              ///< Optional.
  ASNULList* lstSerialNo;                           ///< Optional.
  AsnOtherToSvrQryAlmEventReqSeqOf1* addiInfoList;  ///< Optional.
};

/// Returns one numbered frame of the alarms found.
class AsnSvrToOtherQryResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToOtherQryResp);

  AsnInt ulErrorCode;
  AsnInt ulFrameTotal;
  AsnInt ulFrameNo;
  AsnSvrToOtherQryRespResultList lstItem;
};

}  // namespace tavo

#endif
