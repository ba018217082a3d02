// Keyed values and plain lists, for data that has no record of its own. The dumps show all of it,
// so put no secret here.
#ifndef TAVO_FRAMEWORK_COMMON_KEY_VALUES_H
#define TAVO_FRAMEWORK_COMMON_KEY_VALUES_H

#include "tavo/framework/declare.h"

namespace tavo {

/// A parameter with a name; both are strings.
class AsnPara : public AsnType {
 public:
  TAVO_SEQUENCE(AsnPara);

  AsnOcts name;
  AsnOcts value;
};

/// Extra parameters of a message.
TAVO_LIST(AsnParaList, AsnPara);

/// A key and its value; on the wire the same as AsnPara.
class AsnTMKEY2SVAL : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTMKEY2SVAL);

  AsnOcts asnKey;
  AsnOcts asnVal;
};

/// Extends rows and filters. Despite the name it keeps its order and may repeat a key.
TAVO_LIST(AsnMAPTMKEY2SVAL, AsnTMKEY2SVAL);

/// A key with a string, a number, both or neither.
class AsnMapItem : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapItem);

  AsnOcts key;
  AsnOcts* strValue;  ///< Optional.
  AsnInt* iValue;     ///< Optional.
};

/// Free parameters. Despite the name it keeps its order and may repeat a key.
TAVO_LIST(AsnMap, AsnMapItem);

/// Numbers of any kind and width: IDs, serial numbers, roles.
TAVO_LIST(ASNULList, AsnInt);

/// Strings of any kind, mostly object IDs.
TAVO_LIST(ASNSTRINGS, AsnOcts);

/// A list known only by its name, listed beside the common lists of numbers and strings.
/// Its element type, a number, is a choice of ours; nothing fixes it. Check it against the peer.
TAVO_LIST(ASNUSList, AsnInt);

}  // namespace tavo

#endif
