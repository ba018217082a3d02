// A range of IP addresses.
#ifndef TAVO_TOPOLOGY_MODEL_ADDRESS_SEGMENT_H
#define TAVO_TOPOLOGY_MODEL_ADDRESS_SEGMENT_H

#include "tavo/framework/declare.h"

namespace tavo {

/// The addresses from one to another, with their mask. It travels alone.
class AsnIPAddrSegment : public AsnType {
 public:
  TAVO_SEQUENCE(AsnIPAddrSegment);

  AsnOcts strFromIP;
  AsnOcts strToIP;
  AsnOcts strMask;
};

}  // namespace tavo

#endif
