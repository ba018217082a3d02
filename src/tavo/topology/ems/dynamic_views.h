// Views that are created and removed at run time.
#ifndef TAVO_TOPOLOGY_EMS_DYNAMIC_VIEWS_H
#define TAVO_TOPOLOGY_EMS_DYNAMIC_VIEWS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/submaps.h"
#include "tavo/topology/model/views.h"

namespace tavo {

/// Asks for a new view below another. Answered by AsnEmsIfCreateDynamicViewAck.
class AsnEmsIfCreateDynamicViewReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateDynamicViewReq);

  AsnInt iUserID;
  AsnInt iParentViewID;
  AsnOcts szViewLabel;
  AsnInt iViewType;
  AsnInt iCreateType;
  AsnInt iProcID;
  AsnOcts szTopoTreeSubMapID;
  AsnInt iDisplayMode;
  AsnInt* iViewID;             ///< Optional.
  AsnInt* iBaseViewID;         ///< Optional.
  AsnSubmapTab* oRootSubmap;   ///< Optional.
  AsnInt* iFilterTree;         ///< Optional.
  AsnInt* iIsFix;              ///< Optional.
  AsnInt* iDmProc;             ///< Optional.
  AsnOcts* szComment;          ///< Optional.
  AsnOcts* szSubmapBackgroud;  ///< Optional.
};

/// Returns the IDs of the new view and of its root submap.
class AsnEmsIfCreateDynamicViewAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfCreateDynamicViewAck);

  AsnInt iReturnCode;
  AsnInt iViewID;
  AsnOcts szRootSubMapID;
};

/// Asks to remove a view.
class AsnEmsIfRemoveDynamicViewReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfRemoveDynamicViewReq);

  AsnInt iUserID;
  AsnInt iViewID;
};

/// For AsnEmsIfSetDynamicViewAttrReq::iDisplayMode.
TAVO_INTEGER(AsnEmsIfSetDynamicViewAttrReqInt);

/// Asks to change those attributes of a view that are present.
class AsnEmsIfSetDynamicViewAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfSetDynamicViewAttrReq);

  AsnInt iUserID;
  AsnInt iViewID;
  AsnOcts* szViewLabel;                            ///< Optional.
  AsnOcts* szComment;                              ///< Optional.
  AsnInt* iParentViewID;                           ///< Optional.
  AsnInt* iViewType;                               ///< Optional.
  AsnOcts* strSubMapID;                            ///< Optional.
  AsnOcts* strTopoTreeSubMapID;                    ///< Optional.
  AsnEmsIfSetDynamicViewAttrReqInt* iDisplayMode;  ///< Optional.
  AsnInt* iBaseViewID;                             ///< Optional.
  AsnInt* iFilterTree;                             ///< Optional.
  AsnInt* iOwnerID;                                ///< Optional.
  AsnInt* iIsFix;                                  ///< Optional.
  AsnInt* iDmProc;                                 ///< Optional.
  AsnOcts* strSubmapBackgroud;                     ///< Optional.
};

/// For AsnEmsIfGetViewAttrReq::aViewIDList.
TAVO_LIST(AsnEmsIfGetViewAttrReqSeqOf, AsnInt);

/// Asks for the rows of views. Answered by AsnEmsIfGetViewAttrAck.
class AsnEmsIfGetViewAttrReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetViewAttrReq);

  AsnInt iUserID;
  AsnEmsIfGetViewAttrReqSeqOf aViewIDList;
};

/// For AsnEmsIfGetViewAttrAck::aViewAttrList.
TAVO_LIST(AsnEmsIfGetViewAttrAckSeqOf, AsnViewTab);

/// Returns one page of view rows.
class AsnEmsIfGetViewAttrAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnEmsIfGetViewAttrAck);

  AsnInt iReturnCode;
  AsnInt iSeqNO;
  AsnInt iTotalNum;
  AsnEmsIfGetViewAttrAckSeqOf aViewAttrList;
};

}  // namespace tavo

#endif
