// Requests and replies about links, of the element-management and the topology interface.
#ifndef TAVO_TOPOLOGY_EMS_LINKS_H
#define TAVO_TOPOLOGY_EMS_LINKS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/link_updates.h"
#include "tavo/topology/model/links.h"
#include "tavo/topology/model/views.h"

namespace tavo {

/// Asks to create a link from its full row.
class AsnEmsIfCreateLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateLinkReq);

  AsnInt iUserID;
  AsnLinkTab* oLink;
};

/// Asks to join a left and a right port.
class AsnTopoIfCreateInterLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoIfCreateInterLinkReq);

  AsnLinkPort* lLinkPort;
  AsnLinkPort* rLinkPort;
};

/// For AsnEmsIfDelLinkReq::oLinkSet.
TAVO_LIST(AsnEmsIfDelLinkReqSeqOf, AsnOcts);

/// Asks to delete the links with these IDs; their rows may come along.
class AsnEmsIfDelLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfDelLinkReq);

  AsnEmsIfDelLinkReqSeqOf oLinkSet;
  AsnInt* iViewID;                ///< Optional.
  AsnInt* iMode;                  ///< Optional.
  AsnLinkInfoList* oLinkInfoLst;  ///< Optional.
};

/// Asks to take links out of views.
class AsnTavoIfDelLinkInViewReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoIfDelLinkInViewReq);

  AsnLinkInViewList lstLinkInView;
  AsnInt* iMode;  ///< Optional.
};

/// Asks which physical link joins two objects.
class AsnEmsIfGetPhyLinkByObjIDReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetPhyLinkByObjIDReq);

  AsnInt iUserID;
  AsnOcts oLeftID;   ///< A string, not a record.
  AsnOcts oRightID;  ///< A string, not a record.
  AsnInt* iViewID;   ///< Optional.
};

/// A request about links, with just a reserved number.
class AsnEmsIfLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfLinkReq);

  AsnInt iReserved;
};

/// How a link fared in a view.
class AsnLinkReturnCode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkReturnCode);

  AsnOcts strLinkID;
  AsnInt iViewID;
  AsnInt iReturnCode;
};

/// For AsnLinkResp::lstResult.
TAVO_LIST(AsnLinkRespSeqOf, AsnLinkReturnCode);

/// Answers with a code for the whole and one for each link.
class AsnLinkResp : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkResp);

  AsnInt iReturnCode;
  AsnLinkRespSeqOf lstResult;
};

}  // namespace tavo

#endif
