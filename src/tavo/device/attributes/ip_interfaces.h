// IP interfaces of network elements.
#ifndef TAVO_DEVICE_ATTRIBUTES_IP_INTERFACES_H
#define TAVO_DEVICE_ATTRIBUTES_IP_INTERFACES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// The state and addresses of one interface.
class AsnEmsNEIPIfTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsNEIPIfTab);

  AsnInt iDevID;
  AsnInt iIfType;
  AsnInt iIfIndex;
  AsnOcts strPortDescr;
  AsnInt iIfAdminStat;
  AsnInt iIfOperStat;
  AsnOcts strIfIPAddr;
  AsnOcts strIfIPMask;
  AsnOcts strIfNetAddr;
  AsnOcts strPhysAddr;
};

/// For AsnNotifyEmsNEIPIfTab::lstDelIPIfTab.
TAVO_LIST(AsnNotifyEmsNEIPIfTabSeqOf, AsnEmsNEIPIfTab);
/// For AsnNotifyEmsNEIPIfTab::lstAddIPIfTab.
TAVO_LIST(AsnNotifyEmsNEIPIfTabSeqOf1, AsnEmsNEIPIfTab);
/// For AsnNotifyEmsNEIPIfTab::lstUpdIPIfTab.
TAVO_LIST(AsnNotifyEmsNEIPIfTabSeqOf2, AsnEmsNEIPIfTab);

/// Announces the interfaces that have gone, come or changed.
class AsnNotifyEmsNEIPIfTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNotifyEmsNEIPIfTab);

  AsnNotifyEmsNEIPIfTabSeqOf lstDelIPIfTab;
  AsnNotifyEmsNEIPIfTabSeqOf1 lstAddIPIfTab;
  AsnNotifyEmsNEIPIfTabSeqOf2 lstUpdIPIfTab;
};

}  // namespace tavo

#endif
