// How many alarms each resource has.
#ifndef TAVO_FAULT_QUERY_STATISTICS_H
#define TAVO_FAULT_QUERY_STATISTICS_H

#include "tavo/framework/declare.h"

namespace tavo {

/// Names the resource that a statistic is about.
class AsnResOIDStru : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResOIDStru);

  AsnOcts asnDevResOID;
  AsnOcts strPara;
};

/// Names several resources.
/// The element type is inferred from the name: check it against the peer.
TAVO_LIST(AsnResOIDList, AsnResOIDStru);

/// The alarms of one resource, counted by severity.
class AsnResStatInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResStatInfo);

  AsnResOIDStru* resOID;
  AsnInt iCriticalNum;
  AsnInt iMajorNum;
  AsnInt iMinorNum;
  AsnInt iWarningNum;
  AsnInt iNRNum;
};

/// For AsnResStat::resStatInfoList.
TAVO_LIST(AsnResStatSeqOf, AsnResStatInfo);

/// One numbered frame of statistics.
class AsnResStat : public AsnType {
 public:
  TAVO_SEQUENCE(AsnResStat);

  AsnInt ulFrameTotal;
  AsnInt ulFrameNo;
  AsnResStatSeqOf resStatInfoList;
};

}  // namespace tavo

#endif
