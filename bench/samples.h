// The messages that are measured.
#ifndef TAVO_BENCH_SAMPLES_H
#define TAVO_BENCH_SAMPLES_H

#include <string>

#include "tavo_common_asn.h"

namespace tavo::bench {

/// Every field of every row is present, and each list in a row has two elements.
AsnMapIfLoadNodesAck nodePage(int rows);

AsnSvrToCltQryRespStruct alarmPage(int rows);

UserLoginReq loginRequest();

std::string octetsOf(const AsnType& message);

}  // namespace tavo::bench

#endif
