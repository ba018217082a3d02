#include <gtest/gtest.h>
#include <pthread.h>

#include "support/invariants.h"
#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

// Trees and strings that are a single chain.
std::string tree(int levels) {
  return repeated(fromHex("30 80 04 00 02 01 00 A1 80"), levels) +
         repeated(fromHex("00 00 00 00"), levels);
}

std::string viewRequest(int levels) {
  return fromHex("30 80 02 01 00 02 01 00 30 00 A0 80") + tree(levels) + fromHex("00 00 00 00");
}

std::string submapId(int levels) {
  return fromHex("30 80") + repeated(fromHex("24 80"), levels) +
         repeated(fromHex("00 00"), levels + 1);
}

void checkAllOnThisStack() {
  const struct {
    const char* type;
    std::string (*octets)(int levels);
    int mostLevels;
  } cases[] = {
      {"AsnTreeNode", tree, 128},
      {"AsnConfigDataForViewReq", viewRequest, 127},
      {"AsnSubmapID", submapId, 255},
  };
  for (const auto& [name, octets, mostLevels] : cases) {
    SCOPED_TRACE(name);
    const WireType& type = wireType(name);
    EXPECT_TRUE(checkInvariants(type, octets(mostLevels)));
    EXPECT_FALSE(checkInvariants(type, octets(mostLevels + 1)));
    EXPECT_EQ(tryDecode(*type.make(), octets(200000)).value().code, BOUNDS_ERROR);
  }
  AsnLen count = 0;
  EXPECT_EQ(AsnTreeNode().BDecPdu(bufferOf(tree(200000)), count), 0);
}

TEST(Nesting, IsBoundedSoThatAnyInputFitsASmallStack) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
  const auto run = [](void*) -> void* {
    checkAllOnThisStack();
    return nullptr;
  };
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, run, nullptr), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(Nesting, SiblingsDoNotAddUp) {
  AsnTreeNodeSeqOf1 forest;
  const std::string node = fromHex("30 07 24 00 02 01 00 A1 00");
  decode(forest, fromHex("30 80") + repeated(node, 1000) + fromHex("00 00"));
  EXPECT_EQ(forest.size(), 1000U);
}

TEST(Nesting, TreesThatCallersBuildAreNotBounded) {
  AsnTreeNode root;
  AsnTreeNode* node = &root;
  for (int level = 0; level < 1000; ++level) {
    node->lstTreeNode = new AsnTreeNodeSeqOf1;
    node = &node->lstTreeNode->emplace_back();
  }
  node->strSubmapID = "leaf";
  EXPECT_TRUE(encoded(AsnTreeNode(root)).ends_with("leaf" + fromHex("02 01 00")));
}

}  // namespace
}  // namespace tavo::test
