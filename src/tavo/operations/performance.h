// Requests of performance management.
#ifndef TAVO_OPERATIONS_PERFORMANCE_H
#define TAVO_OPERATIONS_PERFORMANCE_H

#include "tavo/framework/declare.h"
#include "tavo/resource/identity.h"

namespace tavo {

/// How to work out a MIB index.
class AsnTavoPerfMibIndexFormula : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoPerfMibIndexFormula);

  AsnOcts strMibIndexFomula;
};

/// Asks to show an indicator of an object in real time.
class AsnTavoPerfReqShowRTData : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoPerfReqShowRTData);

  AsnInt ulUserID;
  AsnInt ucType;
  AsnDistinguishedResource* oObjLocInfo;
  AsnInt ulTmplID;
  AsnInt ulIndiID;
  AsnInt* maintype2;  ///< Optional.
  AsnInt* subtype2;   ///< Optional.
};

/// Asks what a formula gives for an object. Answered by AsnTavoPerfNeDmRspMibIndexToPerfDm.
class AsnTavoPerfDmQryMibIndexFromNeDm : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoPerfDmQryMibIndexFromNeDm);

  AsnTavoPerfMibIndexFormula* mibIndexFomula;
  AsnDistinguishedResource* objLocation;
};

/// Returns the MIB index, if there is one.
class AsnTavoPerfNeDmRspMibIndexToPerfDm : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTavoPerfNeDmRspMibIndexToPerfDm);

  AsnInt ulResult;
  AsnOcts* strMibIndex;  ///< Optional.
};

}  // namespace tavo

#endif
