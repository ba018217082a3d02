// Changes to alarms that have been raised.
#ifndef TAVO_FAULT_REPORT_UPDATES_H
#define TAVO_FAULT_REPORT_UPDATES_H

#include "tavo/fault/report/basic_records.h"
#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// For AsnUpdateAlmAddiInfoStru::lstTopoOID.
TAVO_LIST(AsnUpdateAlmAddiInfoStruSeqOf, AsnDistinguishedResource);
/// For AsnUpdateAlmAddiInfoStru::addiInfoList.
TAVO_LIST(AsnUpdateAlmAddiInfoStruSeqOf1, AsnAddiInfo);

/// Asks to change the additional information of an alarm, or of the alarms of some objects.
class AsnUpdateAlmAddiInfoStru : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateAlmAddiInfoStru);

  AsnInt* ulSerialNo;                         ///< Optional.
  AsnUpdateAlmAddiInfoStruSeqOf* lstTopoOID;  ///< Optional.
  AsnUpdateAlmAddiInfoStruSeqOf1 addiInfoList;
};

/// Several such changes.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnUpdateAlmAddiInfoList, AsnUpdateAlmAddiInfoStru);

/// Selects the alarms to change. It uses tag [1] twice, once on each side of `res`, and peers
/// expect that.
class AsnAlmLocInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnAlmLocInfo);

  AsnInt locateType;
  AsnInt* ulDevSerialNo;   ///< Optional.
  ASNULList* lstSerialNo;  ///< Optional.
  AsnDistinguishedResource* res;
  AsnOcts* strParas;  ///< Optional.
};

/// The new value for a column of an alarm.
class AsnColumnInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnColumnInfo);

  AsnInt columnID;
  AsnInt type;
  AsnOcts value;
};

/// For AsnUpdateAlmFieldInfoStruc::columnInfoList.
TAVO_LIST(AsnUpdateAlmFieldInfoStrucSeqOf, AsnColumnInfo);

/// New column values for the alarms selected.
class AsnUpdateAlmFieldInfoStruc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateAlmFieldInfoStruc);

  AsnAlmLocInfo* almLocInfo;
  AsnUpdateAlmFieldInfoStrucSeqOf columnInfoList;
};

/// For AsnUpdateAlmInfo::updateInfoList.
TAVO_LIST(AsnUpdateAlmInfoSeqOf, AsnUpdateAlmFieldInfoStruc);

/// Asks to change columns of alarms.
class AsnUpdateAlmInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateAlmInfo);

  AsnUpdateAlmInfoSeqOf updateInfoList;
};

/// Asks to put an alarm under its root alarm.
class AsnUpdateAlmRelationStruc : public AsnType {
 public:
  TAVO_SEQUENCE(AsnUpdateAlmRelationStruc);

  AsnInt ulSerialNo;
  AsnInt ulRootSerial;
};

/// Several such relations.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnUpdateAlmRelationList, AsnUpdateAlmRelationStruc);

}  // namespace tavo

#endif
