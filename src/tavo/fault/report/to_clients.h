// Alarms on their way to the clients.
#ifndef TAVO_FAULT_REPORT_TO_CLIENTS_H
#define TAVO_FAULT_REPORT_TO_CLIENTS_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnSvrToCltFaultRptStrc::addiInfoList.
TAVO_LIST(AsnSvrToCltFaultRptStrcSeqOf, AsnAddiInfo);

/// An alarm as a client shows it. Its tags are out of order, and peers expect that.
class AsnSvrToCltFaultRptStrc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltFaultRptStrc);

  AsnOcts* strAckUserName;  ///< Optional.
  AsnOcts* strEndUserName;  ///< Optional.
  AsnInt ulTypeEnd;
  AsnInt lSerialNo;
  AsnInt lDevSerialNo;
  AsnInt lNodeType;
  AsnInt cDevType;
  AsnInt ulResMainType;
  AsnInt ulResSubType;
  AsnInt lFaultID;
  AsnInt lReasonID;
  AsnInt cFaultClass;
  AsnInt cFaultFuncClass;
  AsnInt cFaultLevel;
  AsnOcts strHostIP;
  AsnInt* cFaultFlag;  ///< Optional.
  AsnPekkSDateTimeStrc* faultArriveTm;
  AsnPekkSDateTimeStrc* faultStartTm;
  AsnPekkSDateTimeStrc* faultAckTm;      ///< Optional.
  AsnPekkSDateTimeStrc* faultRecoverTm;  ///< Optional.
  AsnOcts strFdn;
  AsnOcts strPara;
  AsnOcts strDetail;
  AsnInt* isOverlapFault;                      ///< Optional.
  AsnSvrToCltFaultRptStrcSeqOf* addiInfoList;  ///< Optional.
  AsnInt ucIsMasked;
  AsnInt devTimeZone;
  AsnOcts* strAlarmNotation;  ///< Optional.
};

/// A page of alarms for a client.
TAVO_LIST(AsnSvrToCltFaultRptList, AsnSvrToCltFaultRptStrc);

/// For AsnSvrToCltUpdateAddiInfo::addiInfoList.
TAVO_LIST(AsnSvrToCltUpdateAddiInfoSeqOf, AsnAddiInfo);

/// Gives clients new additional information for some alarms.
class AsnSvrToCltUpdateAddiInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrToCltUpdateAddiInfo);

  ASNULList serialNoList;
  AsnSvrToCltUpdateAddiInfoSeqOf addiInfoList;
};

/// Several such updates.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnSvrToCltUpdateAddiInfoInform, AsnSvrToCltUpdateAddiInfo);

}  // namespace tavo

#endif
