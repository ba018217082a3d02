#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "support/counting_heap.h"
#include "support/octets.h"
#include "support/wire_types.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

/// Runs `action` on a filled object again and again, with each of its allocations failing in turn.
/// Returns how many it has.
template <class Action>
long failEachAllocation(const WireType& type, const std::string& octets, const Action& action) {
  for (long allocation = 0;; ++allocation) {
    const long before = heap.blocks;
    bool failed = false;
    {
      const auto value = type.make();
      decode(*value, fromHex(type.full));
      const AsnBuf buffer = bufferOf(octets);
      heap.untilFailure = allocation;
      try {
        action(*value, buffer);
      } catch (const std::bad_alloc&) {
        failed = true;
      } catch (CSM_Exception* refusal) {
        delete refusal;
      }
      heap.untilFailure = -1;
      textOf(*value);  // What is left can still be used.
    }
    const long leaked = heap.blocks - before;
    EXPECT_EQ(leaked, 0) << "when allocation " << allocation << " fails";
    if (!failed) return allocation;
  }
}

TEST(Memory, FailedAllocationLeaksNothingAndLeavesAUsableObject) {
  // Between them: records, lists and optional values, nested, with every kind of value.
  for (const char* name : {"AsnSyncTopoDataReq", "AsnEmsIfCreateDevReq", "AsnZoltScheduleQuery"}) {
    SCOPED_TRACE(name);
    const WireType& type = wireType(name);
    const std::string octets = fromHex(type.full);
    const auto source = type.make();
    decode(*source, octets);

    const auto construct = [&](AsnType&, const AsnBuf&) { type.make(); };
    const auto clone = [](AsnType& value, const AsnBuf&) { delete value.Clone(); };
    const auto assign = [&](AsnType& value, const AsnBuf&) { type.assign(value, *source); };
    const auto decodeInto = [](AsnType& value, const AsnBuf& buffer) {
      AsnLen count = 0;
      value.BDec(buffer, count);
    };
    EXPECT_GT(failEachAllocation(type, octets, construct), 1);
    EXPECT_GT(failEachAllocation(type, octets, clone), 1);
    EXPECT_GT(failEachAllocation(type, octets, assign), 1);
    EXPECT_GT(failEachAllocation(type, octets, decodeInto), 1);
    EXPECT_GT(failEachAllocation(type, octets.substr(0, octets.size() - 1), decodeInto), 1);
  }
}

TEST(Memory, PduMembersLeakNoRefusal) {
  const std::string damaged = fromHex("30 02 31 00");
  const long before = heap.blocks;
  int successes = 0;
  {
    AsnLen count = 0;
    AsnBuf out;
    AsnMapIfDevParaInqRespSeqOf list;
    successes += list.BDecPdu(bufferOf(damaged), count);
    list.emplace_back().Clear();
    successes += list.BEncPdu(out, count);
    successes += list.back().BEncPdu(out, count);
    successes += list.back().BDecPdu(bufferOf(damaged), count);
  }
  const long leaked = heap.blocks - before;
  EXPECT_EQ(leaked, 0);
  EXPECT_EQ(successes, 0);
}

/// The blocks of a buffer, and which is current.
std::pair<std::vector<const void*>, const void*> blocksOf(const AsnBuf& buffer) {
  return {{buffer.deck().begin(), buffer.deck().end()}, &buffer.card()};
}

TEST(Memory, FailedEncodingLeavesTheBufferAsItWas) {
  ASNSTRINGS strings;  // Several blocks long.
  for (int size = 0; size < 600; ++size) strings.emplace_back(repeated("x", size).c_str());
  const AsnIntID small = decoded<AsnIntID>("30 03 02 01 07");
  const std::string full(4096, 'f');  // Fills one of the runtime's blocks.
  const std::string large(40000, 'l');

  // Each puts octets in a buffer in its own way, and returns them.
  const std::pair<const char*, std::function<std::string(AsnBuf&)>> shapes[] = {
      {"made from octets",
       [&](AsnBuf& buffer) {
         buffer = bufferOf(full);
         return full;
       }},
      {"behind empty blocks",
       [&](AsnBuf& buffer) {
         buffer.PutSegRvs(large.data(), large.size());
         buffer.ResetMode(std::ios_base::out);
         buffer.PutSegRvs(full.data(), full.size());
         buffer.ResetMode();
         return full;
       }},
      {"partly read",
       [&](AsnBuf& buffer) {
         buffer.PutSegRvs(full.data(), full.size());
         buffer.PutSegRvs(full.data(), full.size());
         std::string part(full.size() + 4, '\0');
         buffer.GetSeg(part.data(), static_cast<long>(part.size()));
         return full + full;
       }},
  };
  for (const auto& [shape, fill] : shapes) {
    for (const AsnType* message : std::initializer_list<const AsnType*>{&small, &strings}) {
      SCOPED_TRACE(std::string(shape) + ", " + message->typeName());
      for (long allocation = 0;; ++allocation) {
        AsnBuf buffer;
        const std::string held = fill(buffer);
        const auto blocks = blocksOf(buffer);
        bool failed = false;
        heap.untilFailure = allocation;
        try {
          message->BEnc(buffer);
        } catch (const std::bad_alloc&) {
          failed = true;
        }
        heap.untilFailure = -1;
        if (!failed) {
          buffer.ResetMode();
          EXPECT_EQ(drain(buffer), encoded(*message) + held);
          break;
        }
        EXPECT_EQ(blocksOf(buffer), blocks) << "when allocation " << allocation << " fails";
        buffer.ResetMode();
        EXPECT_EQ(drain(buffer), held) << "when allocation " << allocation << " fails";
      }
    }
  }
  AsnBuf buffer = bufferOf(full);
  AsnLen count = 0;
  heap.untilFailure = 0;
  EXPECT_THROW(strings.BEncPdu(buffer, count), std::bad_alloc);
  heap.untilFailure = -1;
  EXPECT_EQ(drain(buffer), full);
}

/// Runs `step` with its allocation number `allocation` failing, and returns what it returns.
template <class Step>
auto withAllocationFailing(long allocation, const Step& step) {
  struct Restore {
    ~Restore() { heap.untilFailure = -1; }
  } restore;
  heap.untilFailure = allocation;
  return step();
}

/// A message of `size` octets that is one long string.
AsnSubmapID longId(std::size_t size, char filler) {
  AsnSubmapID id;
  const std::string text(size - 10, filler);  // Less the two headers, each with a long length.
  id.strSubmapID.Set(text.data(), text.size());
  return id;
}

// Here the row of blocks must grow its map in front, and that moves the places of all the blocks
// even when a later allocation fails. After each failure, the buffer is used on, as senders and
// receivers do.
TEST(Memory, FailureWithALongMessageLeavesAUsableBuffer) {
  const AsnSubmapID large = longId(6300000, 'l');
  const AsnIntID seven = decoded<AsnIntID>("30 03 02 01 07");
  const std::string small = encoded(seven);
  const AsnSubmapID put = longId(70 * 4096, 'p');
  const std::string putOctets = encoded(put);

  // Each fills a buffer in its own way, and returns the octets that it holds.
  const std::pair<const char*, std::function<std::string(AsnBuf&)>> shapes[] = {
      {"of one empty block",
       [](AsnBuf& buffer) {
         buffer = AsnBuf("", 0);
         return "";
       }},
      {"holding a message put over 70 blocks",
       [&](AsnBuf& buffer) {
         buffer.PutSegRvs(putOctets.data(), putOctets.size());
         return putOctets;
       }},
      {"behind a hundred emptied blocks",
       [&](AsnBuf& buffer) {
         buffer.PutSegRvs(std::string(100 * 4096, 'e').data(), 100 * 4096);
         buffer.ResetMode(std::ios_base::out);
         return "";
       }},
  };
  // Decodes what the buffer holds next, encodes in front of it, and returns all that it holds.
  const auto useOn = [&](AsnBuf& buffer, const std::optional<std::string>& next) {
    AsnSubmapID received;
    AsnLen count = 0;
    const bool accepted = received.BDecPdu(buffer, count) == 1;
    EXPECT_TRUE(!next || (accepted ? encoded(received) : "") == *next);
    EXPECT_EQ(seven.BEncPdu(buffer, count), 1);
    buffer.ResetMode();
    return drain(buffer);
  };
  // Runs `step` and counts its allocations.
  const auto allocationsOf = [](const auto& step) {
    const long before = heap.made;
    step();
    return heap.made - before;
  };

  for (const auto& [shape, fill] : shapes) {
    SCOPED_TRACE(std::string("a buffer ") + shape);
    AsnBuf buffer;
    const std::string held = fill(buffer);
    const long encoding = allocationsOf([&] { large.BEnc(buffer); });
    AsnLen count = 0;
    const long decoding = allocationsOf([&] { AsnSubmapID().BDecPdu(buffer, count); });
    ASSERT_GT(encoding, 200);

    // Those of the row's growth are among the last.
    for (long allocation = encoding - 16; allocation < encoding; ++allocation) {
      AsnBuf used;
      fill(used);
      const bool failed = withAllocationFailing(allocation, [&] {
        try {
          large.BEncPdu(used, count);
          return false;
        } catch (const std::bad_alloc&) {
          return true;
        }
      });
      EXPECT_TRUE(failed) << "allocation " << allocation;
      EXPECT_TRUE(useOn(used, held) == small + held) << "allocation " << allocation;
    }
    for (long allocation = 0; allocation < decoding; ++allocation) {
      AsnBuf used;
      fill(used);
      large.BEnc(used);
      const int accepted =
          withAllocationFailing(allocation, [&] { return AsnSubmapID().BDecPdu(used, count); });
      EXPECT_EQ(accepted, 0) << "allocation " << allocation;
      // Whatever the decoding read is read, and a rewind brings it back.
      EXPECT_TRUE(useOn(used, std::nullopt) == small + encoded(large) + held)
          << "allocation " << allocation;
    }
  }
}

/// The octets that decoding asks the heap for.
std::size_t costOfDecoding(const char* typeName, const std::string& octets) {
  const auto value = wireType(typeName).make();
  const std::size_t before = heap.requested;
  tryDecode(*value, octets);
  return heap.requested - before;
}

TEST(Memory, ClaimedLengthNeverSizesAnAllocation) {
  const std::pair<const char*, const char*> cases[] = {
      {"AsnIntID", "30 80 02 85 74 00 00 00 00 01"},
      {"AsnIntID", "30 80 02 83 10 00 00 01"},
      {"AsnSubmapID", "30 80 04 83 10 00 00 61"},
      {"AsnSubmapID", "30 80 24 83 10 00 00 04 83 0F 00 00 61"},
      {"AsnBatchRsp", "30 80 02 01 00 30 83 10 00 00"},
  };
  for (const auto& [type, hex] : cases) EXPECT_LT(costOfDecoding(type, fromHex(hex)), 4096U) << hex;
}

// The costliest input known: the shortest element that makes a large record.
TEST(Memory, GrowsInProportionToTheInput) {
  const std::string octets =
      fromHex("30 80 30 80") + repeated(fromHex("30 02 02 00"), 10000) + fromHex("00 00 00 00");
  const std::size_t cost = costOfDecoding("AsnEmsIfBatchUpdateDevReq", octets);
  EXPECT_GT(cost, 10000 * sizeof(AsnEmsIfUpdateDevReq));
  EXPECT_LT(cost, 52 * octets.size());
}

}  // namespace
}  // namespace tavo::test
