#ifndef TAVO_TESTS_SUPPORT_INVARIANTS_H
#define TAVO_TESTS_SUPPORT_INVARIANTS_H

#include <string_view>

#include "support/wire_types.h"

namespace tavo::test {

/// Checks what docs/untrusted-data.md promises for any octets, and throws if a promise is broken.
/// Returns whether the octets were accepted.
bool checkInvariants(const WireType& type, std::string_view octets);

}  // namespace tavo::test

#endif
