// Announcements of security management.
#ifndef TAVO_SECURITY_USERS_CHANGE_REPORTS_H
#define TAVO_SECURITY_USERS_CHANGE_REPORTS_H

#include "tavo/framework/common/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// For UserUnManageableChangeRpt::oAddUnManageableRightList.
TAVO_LIST(UserUnManageableChangeRptSeqOf, AsnDistinguishedResource);
/// For UserUnManageableChangeRpt::oDelUnManageableRightList.
TAVO_LIST(UserUnManageableChangeRptSeqOf1, AsnDistinguishedResource);

/// Tells which resources a user may no longer manage, and which again.
class UserUnManageableChangeRpt : public AsnType {
 public:
  TAVO_SEQUENCE(UserUnManageableChangeRpt);

  AsnInt iStyle;
  AsnInt iUserID;
  UserUnManageableChangeRptSeqOf* oAddUnManageableRightList;   ///< Optional.
  UserUnManageableChangeRptSeqOf1* oDelUnManageableRightList;  ///< Optional.
};

/// For AsnNotifySecuChange::userIDList.
TAVO_LIST(AsnNotifySecuChangeSeqOf, AsnInt);
/// For AsnNotifySecuChange::paraList.
TAVO_LIST(AsnNotifySecuChangeSeqOf1, AsnPara);

/// Tells which security command a session ran, with what result and for whom.
class AsnNotifySecuChange : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifySecuChange);

  SessionUserID* sessionUserID;
  AsnInt cmdID;
  AsnInt result;
  AsnNotifySecuChangeSeqOf* userIDList;  ///< Optional.
  AsnNotifySecuChangeSeqOf1* paraList;   ///< Optional.
};

}  // namespace tavo

#endif
