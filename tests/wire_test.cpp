// Holds the table of every type against octets that an independent encoder made.
#include <gtest/gtest.h>

#include <set>

#include "support/invariants.h"
#include "support/octets.h"
#include "support/wire_types.h"

namespace tavo::test {
namespace {

TEST(Wire, FixtureHasEveryType) {
  std::set<std::string> names;
  for (const WireType& type : wireTypes()) names.insert(type.make()->typeName());
  EXPECT_EQ(names.size(), 517U);
}

TEST(Wire, BothValuesOfEveryTypeSurviveARoundTrip) {
  for (const WireType& type : wireTypes()) {
    SCOPED_TRACE(type.name);
    const auto value = type.make();
    for (const std::string& octets : {fromHex(type.full), fromHex(type.least)}) {
      ASSERT_NO_THROW(decode(*value, octets));
      EXPECT_EQ(hexOf(*value), toHex(octets));
      EXPECT_TRUE(checkInvariants(type, octets));
    }
  }
}

TEST(Wire, WrongTagCarriesTheCodeAndModuleOfEveryType) {
  for (const WireType& type : wireTypes()) {
    const std::string name(type.name);
    EXPECT_EQ(
        tryDecode(*type.make(), fromHex("31 00")),
        (Refusal{type.wrongTagCode, name + "::BDec: ERROR - wrong tag", std::string(type.module)}))
        << name;
  }
}

TEST(Wire, EveryTypeRefusesItsValueCutShortAnywhere) {
  for (const WireType& type : wireTypes()) {
    const std::string octets = fromHex(type.full);
    for (std::size_t size = 0; size < octets.size(); ++size) {
      ASSERT_FALSE(checkInvariants(type, octets.substr(0, size))) << type.name << " at " << size;
    }
  }
}

}  // namespace
}  // namespace tavo::test
