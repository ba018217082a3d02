#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/invariants.h"
#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 50;

template <class Work>
void inParallel(const Work& work) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
}

TEST(Threads, WorkOnDifferentObjectsFreely) {
  const WireType& type = wireType("AsnEmsIfCreateDevReq");
  const std::string octets = fromHex(type.full);
  inParallel([&] {
    for (int round = 0; round < kRounds; ++round) {
      EXPECT_TRUE(checkInvariants(type, octets));
      EXPECT_FALSE(checkInvariants(type, octets.substr(0, octets.size() / 2)));
    }
  });
}

// Has no lock of its own, and invites the other threads in after every character.
struct YieldingStream : std::streambuf {
  int_type overflow(int_type character) override {
    text += traits_type::to_char_type(character);
    std::this_thread::yield();
    return character;
  }
  std::string text;
};

template <class T>
void expectWholeDumps(const T& original) {
  YieldingStream shared;
  inParallel([&] {
    const T own = original;
    std::ostream out(&shared);
    for (int round = 0; round < kRounds; ++round) out << own;
  });
  EXPECT_TRUE(shared.text == repeated(textOf(original), kThreads * kRounds));
}

TEST(Threads, TextDumpsComeOutWhole) {
  const auto reply = decoded<AsnBatchRsp>(wireType("AsnBatchRsp").full);
  expectWholeDumps(reply);
  expectWholeDumps(reply.lstErrInfo);
}

TEST(Threads, StreamMayItselfDumpAMessage) {
  struct DumpingStream : YieldingStream {
    int_type overflow(int_type character) override {
      textOf(AsnIntID());  // Would never end if the print lock could not be taken twice.
      return YieldingStream::overflow(character);
    }
  } stream;
  std::ostream out(&stream);
  out << AsnBatchRsp();
  EXPECT_EQ(stream.text, textOf(AsnBatchRsp()));
}

TEST(Threads, StreamThatThrowsLeavesThePrintLockFree) {
  struct FullStream : std::streambuf {
  } full;
  std::ostream out(&full);
  out.exceptions(std::ios::badbit);
  EXPECT_ANY_THROW(out << AsnBatchRsp());
  inParallel([] { textOf(AsnBatchRsp()); });  // Would never end if this thread held the lock.
}

}  // namespace
}  // namespace tavo::test
