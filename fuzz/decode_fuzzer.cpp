// The first two octets of an input choose the type, high octet first; the rest are its message.
// A finding becomes a row of a table in tests/decoding_test.cpp.
#include <cstddef>
#include <cstdint>

#include "support/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto types = tavo::test::wireTypes();
  const std::size_t index = (std::size_t{data[0]} << 8 | data[1]) % types.size();
  tavo::test::checkInvariants(types[index], {reinterpret_cast<const char*>(data + 2), size - 2});
  return 0;
}
