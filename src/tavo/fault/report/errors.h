// How the fault manager reports the outcome of a request.
#ifndef TAVO_FAULT_REPORT_ERRORS_H
#define TAVO_FAULT_REPORT_ERRORS_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// How one item of a request fared.
class AsnPekkSUnionError : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSUnionError);

  AsnInt lSerialNo;
  AsnInt lSessionID;
  AsnInt lErrorCode;
  AsnInt ucOPType;
  AsnOcts* strDetail;    ///< Optional.
  AsnOcts* strReserved;  ///< Optional.
};

/// For AsnPekkSError::successList.
TAVO_LIST(AsnPekkSErrorSeqOf, AsnPekkSUnionError);
/// For AsnPekkSError::errorList.
TAVO_LIST(AsnPekkSErrorSeqOf1, AsnPekkSUnionError);

/// How a request fared, as a field of several replies. It may list the items that succeeded and
/// those that failed.
class AsnPekkSError : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSError);

  AsnInt lError;
  ASNULList lDetail;
  AsnPekkSErrorSeqOf* successList;  ///< Optional.
  AsnPekkSErrorSeqOf1* errorList;   ///< Optional.
};

/// For AsnPekkSUnionErrorSruct::successList.
TAVO_LIST(AsnPekkSUnionErrorSructSeqOf, AsnPekkSUnionError);
/// For AsnPekkSUnionErrorSruct::errorList.
TAVO_LIST(AsnPekkSUnionErrorSructSeqOf1, AsnPekkSUnionError);

/// A reply with an outcome that always lists the items that succeeded and failed.
class AsnPekkSUnionErrorSruct : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPekkSUnionErrorSruct);

  AsnPekkSError* errorCode;  ///< A whole record, not a number.
  AsnPekkSUnionErrorSructSeqOf successList;
  AsnPekkSUnionErrorSructSeqOf1 errorList;
};

}  // namespace tavo

#endif
