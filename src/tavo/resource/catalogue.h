// Rows of the resource type catalogue, and a device's maintenance contact.
#ifndef TAVO_RESOURCE_CATALOGUE_H
#define TAVO_RESOURCE_CATALOGUE_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnResMainTypeTab::iIsManaged.
TAVO_INTEGER(AsnResMainTypeTabInt);

/// Describes a main type of resource.
class AsnResMainTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResMainTypeTab);

  AsnInt iMainTypeID;
  AsnOcts strName;
  AsnResMainTypeTabInt iIsManaged;
  AsnInt iIsLogic;
};

/// Describes a subtype within its main type.
class AsnResSubTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResSubTypeTab);

  AsnInt iMainTypeID;
  AsnInt iSubTypeID;
  AsnOcts strName;
};

/// A resource template. Its numbers travel as text.
class AsnResTmplTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResTmplTab);

  AsnOcts strMainType;
  AsnOcts strSubType;
  AsnOcts strMeasureNum;
  AsnOcts strTmplNum;
  AsnOcts strResourceNum;
  AsnOcts strTmplCount;
};

/// Whom to call when a device needs maintenance.
class AsnDevMaintenanceInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevMaintenanceInfo);

  AsnInt iIndex;
  AsnOcts szSupporter;
  AsnOcts szDept;
  AsnOcts szPhoneNo;
  AsnOcts szEmail;
  AsnOcts* szReserve1;  ///< Optional.
};

}  // namespace tavo

#endif
