// Whether addresses and SNMP communities lie in the domain. These belong to module tavo_common_asn.
#ifndef TAVO_DOMAIN_MEMBERSHIP_H
#define TAVO_DOMAIN_MEMBERSHIP_H

#include "tavo/framework/declare.h"

namespace tavo {

/// For AsnMapIfCheckIfInDominReq::strIPSet.
TAVO_LIST(AsnMapIfCheckIfInDominReqSeqOf, AsnOcts);
/// For AsnMapIfCheckIfInDominReq::strCommutitySet.
TAVO_LIST(AsnMapIfCheckIfInDominReqSeqOf1, AsnOcts);

/// Asks about addresses and communities. Answered by AsnMapIfCheckIfInDominAck.
class AsnMapIfCheckIfInDominReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCheckIfInDominReq);

  AsnMapIfCheckIfInDominReqSeqOf strIPSet;
  AsnMapIfCheckIfInDominReqSeqOf1 strCommutitySet;  ///< Secret.
};

/// For AsnMapIfCheckIfInDominAck::strIPNotInDomainSet.
TAVO_LIST(AsnMapIfCheckIfInDominAckSeqOf, AsnOcts);
/// For AsnMapIfCheckIfInDominAck::strCommutityNotInDomainSet.
TAVO_LIST(AsnMapIfCheckIfInDominAckSeqOf1, AsnOcts);

/// Returns those that lie outside the domain.
class AsnMapIfCheckIfInDominAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCheckIfInDominAck);

  AsnInt iReturnCode;
  AsnInt iDomainType;
  AsnMapIfCheckIfInDominAckSeqOf strIPNotInDomainSet;
  AsnMapIfCheckIfInDominAckSeqOf1 strCommutityNotInDomainSet;  ///< Secret.
};

/// Asks about a range of addresses. Answered by AsnMapIfCheckIPRangeInDominAck.
class AsnMapIfCheckIPRangeInDominReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCheckIPRangeInDominReq);

  AsnOcts strFromIP;
  AsnOcts strToIP;
};

/// Returns the verdict on the range.
class AsnMapIfCheckIPRangeInDominAck : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfCheckIPRangeInDominAck);

  AsnInt iReturnCode;
  AsnInt iResult;
};

/// An ENUMERATED type named for the type of a domain; its named values are not defined here.
/// No field holds it: `iDomainType` is a plain INTEGER.
TAVO_ENUMERATED(AsnEnumDomainType);

}  // namespace tavo

#endif
