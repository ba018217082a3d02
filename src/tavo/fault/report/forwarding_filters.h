// Subscribing to alarms.
#ifndef TAVO_FAULT_REPORT_FORWARDING_FILTERS_H
#define TAVO_FAULT_REPORT_FORWARDING_FILTERS_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"

namespace tavo {

/// Registers which alarms a process wants forwarded. Answered by AsnOtherToFMRegisteResp.
class AsnOtherToFMRegisteEFDCondition : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToFMRegisteEFDCondition);

  AsnInt lNodeType;
  AsnInt cDevType;
  ASNUCList lstFaultClass;
  ASNUCList lstFaultLevel;
  ASNUCList lstFaultFunction;
  ASNULList lstFaultID;
  AsnOcts strFdn;
  AsnInt* cEnableRule;  ///< Optional.
};

/// Several filters.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnOtherToFMRegisteEFDList, AsnOtherToFMRegisteEFDCondition);

/// Tells whether the filter was registered.
class AsnOtherToFMRegisteResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOtherToFMRegisteResp);

  AsnInt ucResult;
};

}  // namespace tavo

#endif
