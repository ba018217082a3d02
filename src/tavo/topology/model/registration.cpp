/*
 * Lays out the registration rows field by field for the codec, and defines the number and list
 * types that those rows use. Most rows are flat, while AsnTMTypeInfo nests a list of feature rows.
 */
#include "tavo/topology/model/registration.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

// iUserCreatable has this type of its own instead of AsnInt, so it needs its own definition.
TAVO_DEFINE_NUMBER(AsnSubmapTypeTabInt);
TAVO_DEFINE_SEQUENCE(AsnSubmapTypeTab, kCommonModule, -684,
                     FIELD(iSubmapTypeID),
                     FIELD(strName),
                     FIELD(iClass),
                     FIELD(iUserCreatable));

// All four fields are integers, so a changed order would decode without an error and mix up their
// values.
TAVO_DEFINE_SEQUENCE(AsnTopoViewTypeToObjType, kCommonModule, -203,
                     FIELD(iViewTypeId),
                     FIELD(iObjtypeId),
                     FIELD(iValue),
                     FIELD(iRelation));

TAVO_DEFINE_LIST(AsnTopoViewTypeToObjTypeList);

TAVO_DEFINE_SEQUENCE(AsnTMNodeTypeTab, kCommonModule, -282,
                     FIELD(strNodeTypeID),
                     FIELD(strNodeTypeName),
                     FIELD(iNodeEdited),
                     FIELD(iExtAttr));

TAVO_DEFINE_SEQUENCE(AsnDevTypeAndNodeTypeTab, kCommonModule, -699,
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(strNodeTypeID),
                     FIELD(iDevSeriesID));

TAVO_DEFINE_SEQUENCE(AsnTMFeatureInfoTab, kCommonModule, -694,
                     FIELD(strFeatureName),
                     FIELD(strFeatureValue),
                     FIELD(iDataType));

TAVO_DEFINE_LIST(AsnTMTypeInfoSeqOf);
// The feature list is optional yet untagged. That is unambiguous because it comes last and follows
// an integer: after iParentTypeID there is either a list or the end of the sequence.
TAVO_DEFINE_SEQUENCE(AsnTMTypeInfo, kCommonModule, -1159,
                     FIELD(strTypeName),
                     FIELD(iTypeID),
                     FIELD(iParentTypeID),
                     FIELD(lstFeatureInfoTab).optional());

TAVO_DEFINE_SEQUENCE(AsnTopoObjAttrTab, kCommonModule, -180,
                     FIELD(iUserID),
                     FIELD(iAttrID),
                     FIELD(strValue));

TAVO_DEFINE_NUMBER(AsnEnumTopoRecords);

TAVO_DEFINE_NUMBER(AsnEnumTopoObjType);

}  // namespace tavo
