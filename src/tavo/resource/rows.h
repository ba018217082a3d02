// Resources together with their attribute values.
#ifndef TAVO_RESOURCE_ROWS_H
#define TAVO_RESOURCE_ROWS_H

#include "tavo/framework/declare.h"
#include "tavo/resource/catalogue.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// The value of one attribute, with the group that the attribute is in.
class AsnResAttrTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResAttrTab);

  AsnInt iResAttrID;
  AsnOcts strValue;
  AsnInt iAttrGID;
};

/// The attribute values of a resource or a device.
TAVO_LIST(AsnResAttrList, AsnResAttrTab);

/// For AsnResourceTab::aResAttrTab.
TAVO_LIST(AsnResourceTabSeqOf, AsnResAttrTab);

/// A resource's types, number and attributes under its distinguished name.
class AsnResourceTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceTab);

  AsnOcts aResDN;  ///< One name, not a list.
  AsnInt iResMainType;
  AsnInt iResSubType;
  AsnInt iResNumber;
  AsnResourceTabSeqOf* aResAttrTab;  ///< Optional.
  AsnOcts* wholeLabel;               ///< Optional.
};

/// For AsnResourceTabEx::aResAttrTab.
TAVO_LIST(AsnResourceTabExSeqOf, AsnResAttrTab);
/// For AsnResourceTabEx::aMaintainInfoTab.
TAVO_LIST(AsnResourceTabExSeqOf1, AsnDevMaintenanceInfo);

/// A row type of its own, not an AsnResourceTab with more fields: its maintenance records have the
/// tag [1], and its whole label [2].
class AsnResourceTabEx : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceTabEx);

  AsnOcts aResDN;  ///< One name, not a list.
  AsnInt iResMainType;
  AsnInt iResSubType;
  AsnInt iResNumber;
  AsnResourceTabExSeqOf* aResAttrTab;        ///< Optional.
  AsnResourceTabExSeqOf1* aMaintainInfoTab;  ///< Optional.
  AsnOcts* wholeLabel;                       ///< Optional.
};

/// For AsnResourceReq::attrList.
TAVO_LIST(AsnResourceReqSeqOf, AsnResAttrTab);
/// For AsnResourceReq::aMaintainInfoTab.
TAVO_LIST(AsnResourceReqSeqOf1, AsnDevMaintenanceInfo);
/// For AsnResourceReq::attrGrpIDLst.
TAVO_LIST(AsnResourceReqSeqOf2, AsnInt);

/// A resource with its attributes. Despite the name, a record that requests and replies hold.
class AsnResourceReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceReq);

  AsnDistinguishedResource* res;
  AsnResourceReqSeqOf* attrList;           ///< Optional.
  AsnInt* iUserID;                         ///< Optional.
  AsnInt* iFlag;                           ///< Optional.
  AsnResourceReqSeqOf1* aMaintainInfoTab;  ///< Optional.
  AsnResourceReqSeqOf2* attrGrpIDLst;      ///< Optional.
};

/// Resources to add or delete together. Despite the name, a flat list.
TAVO_LIST(AsnResourceTreeReq, AsnResourceReq);

/// A notification about one resource.
class AsnResourceNotify : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResourceNotify);

  AsnOcts resDN;
  AsnOcts* label;           ///< Optional.
  AsnInt* maintype;         ///< Optional.
  AsnInt* subtype;          ///< Optional.
  AsnInt* iResNumber;       ///< Optional.
  AsnResAttrList* lstattr;  ///< Optional.
  AsnInt* iid;              ///< Optional.
  AsnInt* userid;           ///< Optional.
};

/// Several resource notifications.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnResourceNotifyList, AsnResourceNotify);

}  // namespace tavo

#endif
