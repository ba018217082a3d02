// Alarms that the fault manager passes on to the processes that registered a filter.
#ifndef TAVO_FAULT_REPORT_FORWARDED_H
#define TAVO_FAULT_REPORT_FORWARDED_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// A named string that goes with a forwarded alarm. AsnAddiInfo is another type.
class AsnAdditionInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAdditionInfo);

  AsnOcts strName;
  AsnOcts strValue;
};

/// For AsnForwardFaultRptStrc::additionInfo.
TAVO_LIST(AsnForwardFaultRptStrcSeqOf, AsnAdditionInfo);
/// For AsnForwardFaultRptStrc::addiInfoList.
TAVO_LIST(AsnForwardFaultRptStrcSeqOf1, AsnAddiInfo);

/// An alarm that passed a filter. Its tags are out of order, and peers expect that.
class AsnForwardFaultRptStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnForwardFaultRptStrc);

  AsnInt lSerialNo;
  AsnOcts strHostIP;
  AsnForwardFaultRptStrcSeqOf additionInfo;
  AsnInt lDevSerialNo;
  AsnInt lNodeType;
  AsnInt cDevType;
  AsnInt cFaultClass;
  AsnInt cFaultLevel;
  AsnInt cFaultFunction;
  AsnInt sFaultID;
  AsnInt sReasonID;
  AsnPekkSDateTimeStrc* faultDateTm;
  AsnInt iNETmZone;
  AsnOcts strFdn;
  AsnOcts strPara;
  AsnOcts strDetail;
  AsnForwardFaultRptStrcSeqOf1* addiInfoList;  ///< Optional.
  AsnInt cFaultFlag;
  AsnInt cTypeEnd;
  AsnInt cTypeAck;
  AsnOcts* strAckUserName;  ///< Optional.
  AsnOcts* strEndUserName;  ///< Optional.
  AsnInt* lAckTime;         ///< Optional.
  AsnInt* lEndTime;         ///< Optional.
  AsnInt rootCauseAlarmIndication;
};

/// Several forwarded alarms.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnForwardFaultRptList, AsnForwardFaultRptStrc);

/// Tells that a forwarded alarm has cleared.
class AsnForwardFaultRecoverRptStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnForwardFaultRecoverRptStrc);

  AsnInt lSerialNo;
  AsnInt sFaultID;
  AsnInt cHaveDevSerialNo;
  AsnInt lDevSerialNo;
  AsnOcts strFdn;
  AsnOcts strPara;
  AsnInt lResMainType;
  AsnInt lResSubType;
};

/// Several forwarded recoveries.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnForwardFaultRecoverRptList, AsnForwardFaultRecoverRptStrc);

}  // namespace tavo

#endif
