// Settings of the fault manager, and its plainest reply.
#ifndef TAVO_FAULT_TRAP_ATTRIBUTES_H
#define TAVO_FAULT_TRAP_ATTRIBUTES_H

#include "tavo/fault/report/errors.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// The switch and the flag of LCT synchronisation.
class AsnLCTSyncPropertyStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLCTSyncPropertyStruct);

  AsnInt ucLCTSynSwitch;
  AsnInt ucLCTSynFlag;
};

/// An operation on an attribute of a device, with room for its input and its output.
class AsnSvrManageAttribute : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSvrManageAttribute);

  AsnInt lDevID;
  AsnInt lOperationType;
  AsnInt lAttributeType;
  AsnOcts strInAttribute;
  AsnOcts strOutAttribute;
};

/// Answers with a code, and perhaps says what went wrong.
class AsnFaultRespMsg : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultRespMsg);

  AsnInt iReturnCode;
  AsnOcts* strErrInfo;  ///< Optional.
};

/// A configuration item, with room for both the question and the answer.
class AsnFaultQueryConfigureAttributeStruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnFaultQueryConfigureAttributeStruct);

  AsnInt* lUserID;           ///< Optional.
  AsnPekkSError* errorCode;  ///< Optional. A whole record, not a number.
  AsnOcts* strItemName;      ///< Optional.
  AsnOcts* strItemValue;     ///< Optional.
};

}  // namespace tavo

#endif
