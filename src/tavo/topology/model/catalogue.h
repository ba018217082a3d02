// Catalogue rows that travel alone: types of views, links and roles, and operable attributes.
#ifndef TAVO_TOPOLOGY_MODEL_CATALOGUE_H
#define TAVO_TOPOLOGY_MODEL_CATALOGUE_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnViewTypeTab::iUserCreatable.
TAVO_INTEGER(AsnViewTypeTabInt);

/// Describes a type of view.
class AsnViewTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnViewTypeTab);

  AsnInt iViewTypeID;
  AsnOcts strName;
  AsnViewTypeTabInt iUserCreatable;
  AsnInt iClass;
};

/// For AsnLinkTypeTab::iUserCreatable.
TAVO_INTEGER(AsnLinkTypeTabInt);

/// Describes a type of link.
class AsnLinkTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkTypeTab);

  AsnInt iLinkTypeID;
  AsnOcts strName;
  AsnInt iClass;
  AsnLinkTypeTabInt iUserCreatable;
  AsnOcts strsymbol;
};

/// Describes a type of role.
class AsnRoleTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnRoleTypeTab);

  AsnInt iRoleTypeID;
  AsnOcts strName;
  AsnInt iClass;
};

/// For AsnOperBySubmapTab::iOperatable.
TAVO_INTEGER(AsnOperBySubmapTabInt);

/// Says whether an attribute can be operated on in a type of submap.
class AsnOperBySubmapTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOperBySubmapTab);

  AsnInt iSubmapType;
  AsnInt iAttrID;
  AsnOperBySubmapTabInt iOperatable;
  AsnOcts szAttrLabel;
};

/// For AsnOperByViewTab::iOperatable.
TAVO_INTEGER(AsnOperByViewTabInt);

/// Says whether an attribute can be operated on in a type of view.
class AsnOperByViewTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnOperByViewTab);

  AsnInt iViewType;
  AsnInt iAttrID;
  AsnOperByViewTabInt iOperatable;
  AsnOcts szAttrLabel;
};

}  // namespace tavo

#endif
