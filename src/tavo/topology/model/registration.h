// Rows that register types of map objects, and the open-ended attribute of an object.
#ifndef TAVO_TOPOLOGY_MODEL_REGISTRATION_H
#define TAVO_TOPOLOGY_MODEL_REGISTRATION_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnSubmapTypeTab::iUserCreatable.
TAVO_INTEGER(AsnSubmapTypeTabInt);

/// Describes a type of submap.
class AsnSubmapTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnSubmapTypeTab);

  AsnInt iSubmapTypeID;
  AsnOcts strName;
  AsnInt iClass;
  AsnSubmapTypeTabInt iUserCreatable;
};

/// Relates a type of view to a type of object.
class AsnTopoViewTypeToObjType : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoViewTypeToObjType);

  AsnInt iViewTypeId;
  AsnInt iObjtypeId;
  AsnInt iValue;
  AsnInt iRelation;
};

/// The relations between types of views and of objects.
TAVO_LIST(AsnTopoViewTypeToObjTypeList, AsnTopoViewTypeToObjType);

/// Registers a type of node.
class AsnTMNodeTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTMNodeTypeTab);

  AsnOcts strNodeTypeID;
  AsnOcts strNodeTypeName;
  AsnInt iNodeEdited;
  AsnInt iExtAttr;
};

/// Binds a type and version of device to a type of node, with a device series.
class AsnDevTypeAndNodeTypeTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevTypeAndNodeTypeTab);

  AsnInt iDevTypeID;
  AsnInt iDevVersionID;
  AsnOcts strNodeTypeID;
  AsnInt iDevSeriesID;
};

/// A named feature of a registered type.
class AsnTMFeatureInfoTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTMFeatureInfoTab);

  AsnOcts strFeatureName;
  AsnOcts strFeatureValue;
  AsnInt iDataType;
};

/// For AsnTMTypeInfo::lstFeatureInfoTab.
TAVO_LIST(AsnTMTypeInfoSeqOf, AsnTMFeatureInfoTab);

/// Registers a type of network element, subnet or link under its parent type.
class AsnTMTypeInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTMTypeInfo);

  AsnOcts strTypeName;
  AsnInt iTypeID;
  AsnInt iParentTypeID;
  AsnTMTypeInfoSeqOf* lstFeatureInfoTab;  ///< Optional.
};

/// The value of one attribute of an object, with the ID of a user.
class AsnTopoObjAttrTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTopoObjAttrTab);

  AsnInt iUserID;
  AsnInt iAttrID;
  AsnOcts strValue;
};

/// The type of iRecNum, which load requests carry beside an object ID.
TAVO_ENUMERATED(AsnEnumTopoRecords);

/// An enumerated type that no message holds.
TAVO_ENUMERATED(AsnEnumTopoObjType);

}  // namespace tavo

#endif
