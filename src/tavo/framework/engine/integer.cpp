#include "tavo/framework/engine/integer.h"

namespace tavo::detail {
namespace {

// Whatever changes an AsnInt frees its octets first and allocates the new ones second. If that
// fails, the old pointer stays behind, and every public member, the destructor included, would use
// it again. So this one repair goes through the protected interface.
struct IntegerRepair : AsnInt {
  static void forgetOctets(AsnInt& value) {
    value.*(&IntegerRepair::m_bytes) = nullptr;
    value.*(&IntegerRepair::m_len) = 0;
  }
};

// Worth asking, since every change allocates, and a new AsnInt is 0 already.
bool isZero(std::string_view octets) { return octets.size() == 1 && octets.front() == 0; }

template <class Change>
void changeSafely(AsnInt& target, const Change& change) {
  try {
    change();
  } catch (...) {
    IntegerRepair::forgetOctets(target);
    throw;
  }
}

}  // namespace

void assignInteger(AsnInt& target, std::string_view octets) {
  if (isZero(octets) && isZero(octetsOf(target))) return;
  changeSafely(target, [&] {
    // Only for long values: given a single octet, the overload for octets frees twice.
    if (octets.size() > sizeof(int)) {
      target.Set(reinterpret_cast<const unsigned char*>(octets.data()), octets.size(), false);
    } else {
      target.Set(static_cast<int>(lowBitsOf(octets)));
    }
  });
}

void assignInteger(AsnInt& target, const AsnInt& source) {
  if (isZero(octetsOf(source)) && isZero(octetsOf(target))) return;
  changeSafely(target, [&] { target = source; });
}

}  // namespace tavo::detail
