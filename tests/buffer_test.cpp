// The codecs with the many shapes that an AsnBuf can have.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

// Values of every size from 0 up, so that they meet the ends of blocks in many ways.
ASNSTRINGS manyBlocksOfStrings() {
  ASNSTRINGS strings;
  // The contents add up to 0 + 1 + ... + 699 = 244650 octets. The sizes also cross 128 and 256,
  // where the length in front of a string grows from one octet to two and then three.
  for (int size = 0; size < 700; ++size) {
    // The fill character is the size cut to one octet, so neighbouring strings differ and a mix-up
    // shows; size 256 starts again at character 0.
    const std::string text = repeated(std::string(1, static_cast<char>(size)), size);
    strings.emplace_back(text.data(), text.size());
  }
  return strings;
}

// A file that holds the given octets for as long as the object lives.
struct TemporaryFile {
  explicit TemporaryFile(const std::string& octets) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test opens it.
    std::ofstream(path, std::ios::binary) << octets;
  }
  ~TemporaryFile() { std::remove(path.c_str()); }

  // The process ID keeps test processes that run side by side apart, and the counter keeps apart
  // the files of one process.
  const std::string path = testing::TempDir() + "tavo_buffer_test_" + std::to_string(getpid()) +
                           "_" + std::to_string(++made);
  static inline int made = 0;
};

/// Takes random steps with one buffer, and keeps a plain list of the encodings that it should hold.
class BufferWalk {
 public:
  void step() {
    // The draws are weighted: encoding and decoding one message each take 3 of 16, rewinding 2,
    // and the other steps 1.
    switch (below(16)) {
      case 0: renew(); break;
      case 1: empty(); break;
      case 2: buffer_->length(); break;
      // The result is not needed; the later steps show whether asking for the length disturbed the
      // buffer.
      case 3: putWithTheRuntime(); break;
      case 4: spliceUsedBuffer(); break;
      case 5: readPastTheEnd(); break;
      case 6: readPartOfAMessage(); break;
      case 7:
      case 8: rewind(); break;
      case 9:
      case 10:
      case 11: decodeOne(); break;
      case 12:
        while (decodeOne() && !testing::Test::HasFailure()) continue;
        break;
      default: encodeOne();
    }
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }

  /// Most are small, some fill several blocks, and no two are alike.
  AsnSubmapID message(std::size_t mostFiller = 40) {
    AsnSubmapID id;
    // One message in three may have up to 12999 octets of filler. Taking the maximum keeps a
    // larger limit from the caller, such as 400000, in force.
    if (below(3) == 0) mostFiller = std::max<std::size_t>(mostFiller, 13000);
    const std::string filler(below(mostFiller), static_cast<char>('a' + below(26)));
    // The serial number makes each message unique, so one that is lost, repeated or out of turn
    // cannot pass for its neighbour.
    id.strSubmapID = (std::to_string(++serial_) + filler).c_str();
    return id;
  }

  void renew() {
    held_.clear();
    next_ = 0;
    // The three ways to begin: without any block, with a block of no octets, and with a message
    // already there to be read.
    switch (below(3)) {
      case 0: buffer_.emplace(); break;
      case 1: buffer_.emplace("", 0); break;
      default:
        held_.push_front(encoded(message()));
        buffer_.emplace(held_.front().data(), held_.front().size());
    }
  }

  /// As a server does with each message that it receives, now and then a large one.
  void empty() {
    buffer_->ResetMode(std::ios_base::out);
    held_.clear();
    next_ = 0;
    if (below(3) == 0) return;
    held_.push_front(encoded(message(below(8) == 0 ? 400000 : 40)));
    buffer_->PutSegRvs(held_.front().data(), held_.front().size());
    // Half of the time the message is read without a rewind. The model expects the same either
    // way, as next_ is already 0.
    if (below(2) == 0) rewind();
  }

  void rewind() {
    buffer_->ResetMode();
    next_ = 0;
  }

  void encodeOne() {
    const AsnSubmapID id = message();
    AsnLen count = 0;
    EXPECT_EQ(id.BEncPdu(*buffer_, count), 1);
    // The walk does not model where reading goes on after an encoding, so decodings go unchecked
    // until a rewind.
    next_.reset();
    // A buffer is filled from back to front, so the newest message is the first to be read.
    held_.push_front(encoded(id));
    EXPECT_EQ(count, held_.front().size());
  }

  /// This and the next leave empty blocks between full ones.
  void putWithTheRuntime() {
    rewind();
    held_.push_front(encoded(message()));
    buffer_->PutSegRvs(held_.front().data(), held_.front().size());
    rewind();
  }

  void spliceUsedBuffer() {
    AsnBuf other;
    other.PutSegRvs(std::string(20000, 'x').data(), 20000);
    // Emptying a buffer that held 20000 octets lets it bring along whatever blocks it kept, beside
    // the one message that counts.
    other.ResetMode(std::ios_base::out);
    held_.push_front(encoded(message()));
    other.PutSegRvs(held_.front().data(), held_.front().size());
    rewind();
    // The spliced octets must come out in front of those already held, just as if the message had
    // been encoded here.
    buffer_->splice(other);
    rewind();
  }

  bool decodeOne() {
    AsnSubmapID id;
    AsnLen count = 0;
    const bool accepted = id.BDecPdu(*buffer_, count) == 1;
    if (next_) {
      // Once next_ has reached the end, the expected text is empty, which stands for a refusal.
      // The index then stays put, so further attempts must be refused as well.
      const std::string expected = *next_ < held_.size() ? held_[(*next_)++] : "";
      EXPECT_TRUE((accepted ? encoded(id) : "") == expected);
    }
    return accepted;
  }

  void readPartOfAMessage() {
    if (!next_ || *next_ == held_.size()) return;
    // Takes from one octet up to the whole message, so the read may stop inside the tag, the
    // length or the content.
    std::string part(1 + below(held_[*next_].size()), '\0');
    buffer_->GetSeg(part.data(), static_cast<long>(part.size()));
    EXPECT_TRUE(held_[*next_].starts_with(part));
    // The read position may now be inside a message, where the outcome of a decoding is not
    // predicted.
    next_.reset();
  }

  void readPastTheEnd() {
    rewind();
    std::string all;
    for (const std::string& octets : held_) all += octets;
    EXPECT_TRUE(drain(*buffer_) == all);
    EXPECT_THROW(buffer_->GetByte(), SNACC::SnaccException);
    // Everything is read, so decodings must be refused until a rewind.
    next_ = held_.size();
  }

  // The fixed seed gives the same walk in each run, so the step number in a failure is enough to
  // find it again.
  std::mt19937 random_{1};
  int serial_ = 0;
  std::optional<AsnBuf> buffer_{std::in_place};
  // The encodings in the order in which they are read, the front one first.
  std::deque<std::string> held_;
  std::optional<std::size_t> next_ = 0;  // Which is read next; none where that takes a rewind.
};

TEST(Buffer, HoldsItsMessagesWhateverItsPast) {
  BufferWalk walk;
  for (int step = 0; step < 20000; ++step) {
    walk.step();
    // Stops at the first failure, as buffer and model may have parted and later steps would say
    // nothing new.
    ASSERT_FALSE(HasFailure()) << "at step " << step;
  }
}

/// However a large message came and went, a buffer kept for the next one holds a single block, no
/// larger than those that the encoder makes.
TEST(Buffer, KeepsNoBlocksThatItsMessagesDoNotNeed) {
  const std::string large = encoded(manyBlocksOfStrings());
  // These octets are a sequence of three octets holding a one-octet integer, 7. The other tests
  // use the same pattern.
  const std::string small = encoded(decoded<AsnIntID>("30 03 02 01 07"));
  using Step = std::function<void(AsnBuf&)>;
  const std::pair<const char*, Step> comings[] = {
      {"encoded", [&](AsnBuf& buffer) { manyBlocksOfStrings().BEnc(buffer); }},
      {"encoded as one string",
       [&](AsnBuf& buffer) {
         // The same octets as a single value, so the encoder meets one huge string instead of many
         // small ones.
         AsnSubmapID id;
         id.strSubmapID.Set(large.data(), large.size());
         id.BEnc(buffer);
       }},
      {"put", [&](AsnBuf& buffer) { buffer.PutSegRvs(large.data(), large.size()); }},
  };
  const auto receiveWithoutRewind = [&](AsnBuf& buffer) {
    buffer.PutSegRvs(small.data(), small.size());
    AsnLen count = 0;
    EXPECT_EQ(AsnIntID().BDecPdu(buffer, count), 1);
  };
  const auto receive = [&](AsnBuf& buffer) {
    buffer.PutSegRvs(small.data(), small.size());
    buffer.ResetMode();
    AsnLen count = 0;
    EXPECT_EQ(AsnIntID().BDecPdu(buffer, count), 1);
  };
  const std::pair<const char*, Step> nexts[] = {
      {"encoded", [](AsnBuf& buffer) { AsnIntID().BEnc(buffer); }},
      {"received", receive},
      {"received without a rewind", receiveWithoutRewind},
      {"received after a rewind",
       [&](AsnBuf& buffer) {
         buffer.ResetMode();
         receive(buffer);
       }},
      {"encoded after a rewind, in front of a trailer",
       [](AsnBuf& buffer) {
         buffer.ResetMode();
         buffer.PutSegRvs("\0\0", 2);
         AsnIntID().BEnc(buffer);
       }},
  };
  // Each of the three ways for the large message to come meets each of the five for the small one,
  // on a fresh buffer: 15 cases.
  for (const auto& [came, bring] : comings) {
    for (const auto& [next, take] : nexts) {
      AsnBuf buffer;
      bring(buffer);
      // This is the call under test: it empties the buffer for reuse and has to let go of the
      // large message's blocks.
      buffer.ResetMode(std::ios_base::out);
      take(buffer);
      EXPECT_EQ(buffer.deck().size(), 1U) << "large " << came << ", small " << next;
      // The expectation above does not end the test, and front() must not be called on an empty
      // deck.
      if (buffer.deck().empty()) continue;
      const auto* block = dynamic_cast<SNACC::AsnRvsBuf*>(buffer.deck().front()->rdbuf());
      EXPECT_LE(block->max_size(), 32 * 1024) << "large " << came << ", small " << next;
    }
  }
}

TEST(Buffer, LargeMessageMatchesTheRuntimesOwnEncoding) {
  const ASNSTRINGS strings = manyBlocksOfStrings();
  AsnBuf expected;
  // The qualified name bypasses the virtual call and so runs the runtime's list encoder, against
  // which the override is compared.
  strings.AsnList<AsnOcts>::BEncContent(expected);
  AsnBuf actual;
  strings.BEncContent(actual);
  EXPECT_TRUE(drain(actual) == drain(expected));
}

TEST(Buffer, MessagesAreDecodedInTurnFromTheEncodersBuffer) {
  const ASNSTRINGS strings = manyBlocksOfStrings();
  const auto id = decoded<AsnIntID>("30 03 02 01 07");
  AsnBuf buffer;
  for (int round = 0; round < 2; ++round) {  // The second round has an emptied buffer.
    // Encoded first and thus read last: the messages come back as AsnSSLPara, strings, id.
    id.BEnc(buffer);
    const AsnLen size = strings.BEnc(buffer);
    AsnSSLPara().BEnc(buffer);

    AsnLen count = 0;
    EXPECT_EQ(AsnSSLPara().BDecPdu(buffer, count), 1);
    ASNSTRINGS received;
    EXPECT_TRUE(received.BDecPdu(buffer, count));
    // The count was already used for the message before, so this also shows that it is set anew
    // and not added up.
    EXPECT_EQ(count, size);
    EXPECT_TRUE(encoded(received) == encoded(strings));
    EXPECT_EQ(AsnIntID().BDecPdu(buffer, count), 1);
    EXPECT_EQ(refusalOf([&] { AsnIntID().BDec(buffer, count); }).value().code, DECODE_ERROR);
    buffer.ResetMode(std::ios_base::out);
  }
}

// There is nothing to read in either case, first for want of a block and then in a block without
// octets; both must end in an ordinary decoding error.
TEST(Buffer, NewBufferAndCallersEmptyBlockAreRefused) {
  AsnLen count = 0;
  EXPECT_EQ(refusalOf([&] { AsnIntID().BDec(AsnBuf(), count); }).value().code, DECODE_ERROR);
  SNACC::AsnRvsBuf block;
  EXPECT_EQ(refusalOf([&] { AsnIntID().BDec(AsnBuf(&block), count); }).value().code, DECODE_ERROR);
}

/// Memory of which only the pages touched are ever taken.
class UntouchedPages {
 public:
  explicit UntouchedPages(std::size_t size)
      : size_(size),
        start_(mmap(nullptr, size, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {
    // mmap reports failure by MAP_FAILED and not by null. Throwing here also keeps the destructor
    // from unmapping a range that was never mapped.
    if (start_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  }
  // A copy would unmap the same pages a second time.
  UntouchedPages(const UntouchedPages&) = delete;
  UntouchedPages& operator=(const UntouchedPages&) = delete;
  ~UntouchedPages() { munmap(start_, size_); }

  char* start() const { return static_cast<char*>(start_); }

 private:
  std::size_t size_;
  void* start_;
};

// The runtime counts the octets of a block in an int: here that is negative, or 0.
TEST(Buffer, BlockLargerThanAnIntCountsIsReadAndEncodedInFrontOf) {
  const std::string message = fromHex("30 03 02 01 07");
  const auto seven = decoded<AsnIntID>("30 03 02 01 07");
  const auto nine = decoded<AsnIntID>("30 03 02 01 09");
  // Cut to a 32-bit int, these sizes become -2147483632, 0 and 5. The last is just the length of
  // the message, so a wrong count there looks plausible.
  for (const std::size_t size :
       {(std::size_t{1} << 31) + 16, std::size_t{1} << 32, (std::size_t{1} << 32) + 5}) {
    SCOPED_TRACE(size);
    // Declared before the block and the buffer, so that the pages are unmapped only after both are
    // gone.
    const UntouchedPages pages(size);
    message.copy(pages.start(), message.size());
    SNACC::AsnRvsBuf block(pages.start(), size);  // Full, and the caller's.
    AsnBuf buffer(&block);
    AsnIntID received;
    AsnLen count = 0;
    EXPECT_EQ(received.BDecPdu(buffer, count), 1);
    EXPECT_TRUE(encoded(received) == message);

    // The block is full, so the new message needs room elsewhere, yet must be read before the one
    // in the block.
    EXPECT_EQ(nine.BEncPdu(buffer, count), 1);
    buffer.ResetMode();
    EXPECT_EQ(received.BDecPdu(buffer, count), 1);
    EXPECT_TRUE(encoded(received) == encoded(nine));
    EXPECT_EQ(received.BDecPdu(buffer, count), 1);
    EXPECT_TRUE(encoded(received) == encoded(seven));
  }
}

// The runtime's own count of a block's octets seeks in it, which a caller's block may refuse.
TEST(Buffer, CallersLargeBlockIsNeverSought) {
  // A block whose seeks throw once fails is set. Until then it behaves like its base.
  struct Unseekable : SNACC::AsnRvsBuf {
    using AsnRvsBuf::AsnRvsBuf;
    pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                     std::ios_base::openmode which) override {
      if (fails) throw std::runtime_error("seek failed");
      return AsnRvsBuf::seekoff(offset, way, which);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
      if (fails) throw std::runtime_error("seek failed");
      return AsnRvsBuf::seekpos(position, which);
    }
    bool fails = false;
  };
  // 3 GiB is more than an int can count, as in the test above.
  const std::size_t size = std::size_t{3} << 30;
  const UntouchedPages pages(size);
  const std::string seven = fromHex("30 03 02 01 07");
  seven.copy(pages.start(), seven.size());
  Unseekable block(pages.start(), size);
  AsnBuf buffer(&block);
  // Set only now, so that seeks during construction are still allowed; from here on, any seek
  // fails the test.
  block.fails = true;
  // Each is put in front of the one before, and read from the front: as new blocks, in front of
  // the caller's or of our own, and into the room of the first block.
  std::vector<std::unique_ptr<AsnType>> sent;
  sent.push_back(std::make_unique<AsnSubmapID>(decoded<AsnSubmapID>("30 03 04 01 61")));
  sent.push_back(std::make_unique<ASNSTRINGS>(manyBlocksOfStrings()));
  sent.push_back(std::make_unique<AsnIntID>(decoded<AsnIntID>("30 03 02 01 09")));
  for (const auto& message : sent) message->BEnc(buffer);
  // Backwards, since the message encoded last stands in front.
  for (auto message = sent.rbegin(); message != sent.rend(); ++message) {
    // The clone provides an object of the same dynamic type to decode into.
    const std::unique_ptr<AsnType> received((*message)->Clone());
    AsnLen count = 0;
    received->BDec(buffer, count);
    EXPECT_TRUE(encoded(*received) == encoded(**message)) << (*message)->typeName();
  }
  AsnIntID received;
  AsnLen count = 0;
  // The caller's own message comes last and must have survived all that was put in front of it.
  EXPECT_EQ(received.BDecPdu(buffer, count), 1);
  EXPECT_TRUE(encoded(received) == seven);
}

TEST(Buffer, CallersOwnKindOfBlockIsNotWrittenInto) {
  struct ReadOnlyBlock : SNACC::AsnRvsBuf {
    using AsnRvsBuf::AsnRvsBuf;
    // Returning 0 says that no octet was taken. An encoder that relied on the room in this block
    // would lose its message.
    std::streamsize xsputn(const char* /*octets*/, std::streamsize /*count*/) override { return 0; }
  } block(4096L);
  AsnBuf buffer(&block);
  const auto seven = decoded<AsnIntID>("30 03 02 01 07");
  AsnLen count = 0;
  EXPECT_EQ(seven.BEncPdu(buffer, count), 1);
  buffer.ResetMode();
  EXPECT_TRUE(drain(buffer) == encoded(seven));
}

TEST(Buffer, StreamsAndFilesAreDecoded) {
  const std::string octets = encoded(manyBlocksOfStrings());
  const TemporaryFile file(octets);
  std::stringbuf stream(octets);

  const auto expectWhole = [&](const AsnBuf& buffer) {
    ASNSTRINGS received;
    AsnLen count = 0;
    EXPECT_TRUE(received.BDecPdu(buffer, count));
    EXPECT_TRUE(encoded(received) == octets);
    // The one message has been read, so a second decoding must find nothing and throw.
    EXPECT_TRUE(refusalOf([&] { received.BDec(buffer, count); }));
  };
  expectWhole(AsnBuf(&stream));
  expectWhole(AsnBuf(file.path.c_str()));

  const TemporaryFile half(octets.substr(0, octets.size() / 2));  // It ends inside a string.
  AsnBuf fileThenMemory = bufferOf(octets.substr(octets.size() / 2));
  // The file's half goes in front of the half in memory, so one string has to be put together from
  // both.
  fileThenMemory.PutFileSeg(new SNACC::AsnFileSeg(half.path.c_str()));
  expectWhole(fileThenMemory);
}

TEST(Buffer, StreamsAndFilesRefuseAnEncodingAndKeepTheirOctets) {
  const TemporaryFile file("old");
  std::stringstream stream("old");
  const auto expectUntouched = [](AsnBuf&& buffer) {
    AsnLen count = 0;
    // The Pdu calls report the refusal by their result, while BEnc throws it. None of the three
    // attempts may leave octets behind, which the final drain checks.
    EXPECT_FALSE(manyBlocksOfStrings().BEncPdu(buffer, count));
    EXPECT_EQ(AsnIntID().BEncPdu(buffer, count), 0);
    EXPECT_EQ(refusalOf([&] { AsnIntID().BEnc(buffer); }),
              (Refusal{BUFFER_ERROR, "ERROR - cannot encode in front of a stream or a file",
                       "tavo_common_asn"}));
    EXPECT_EQ(drain(buffer), "old");
  };
  expectUntouched(AsnBuf(stream));
  expectUntouched(AsnBuf(file.path.c_str()));
}

TEST(Buffer, StreamThatClaimsMoreThanItGaveIsReadRight) {
  struct BoastingStream : std::stringbuf {
    using std::stringbuf::stringbuf;
    std::streamsize xsgetn(char* octets, std::streamsize count) override {
      // Claims 4000 octets too many: a read that yields 3000 reports 7000. A decoder that believed
      // it would take stale memory for input.
      return std::stringbuf::xsgetn(octets, count) + 4000;
    }
  };
  AsnSubmapID id;
  id.strSubmapID = std::string(3000, 'b').c_str();
  BoastingStream stream(encoded(id));
  AsnSubmapID received;
  AsnLen count = 0;
  EXPECT_EQ(received.BDecPdu(AsnBuf(&stream), count), 1);
  EXPECT_TRUE(encoded(received) == encoded(id));
}

TEST(Buffer, PduSwallowsWhatAStreamThrows) {
  struct BrokenStream : std::streambuf {
    int_type underflow() override { throw std::runtime_error("connection lost"); }
  } stream;
  AsnLen count = 0;
  // The exception must not leave the Pdu call, which reports it as a failed decoding by returning
  // 0.
  EXPECT_EQ(AsnIntID().BDecPdu(AsnBuf(&stream), count), 0);
}

TEST(Buffer, PduLetsAThreadBeCancelled) {
  // This unwinds as a cancellation does, which AddressSanitizer could not follow.
  struct EndingStream : std::streambuf {
    // With glibc, pthread_exit unwinds the stack like an exception, but a handler that catches it
    // and does not rethrow it aborts the process. The Pdu call must therefore let this one pass.
    int_type underflow() override { pthread_exit(PTHREAD_CANCELED); }
  } stream;
  std::thread([&] {
    AsnLen count = 0;
    AsnIntID().BDecPdu(AsnBuf(&stream), count);
    // Reached only if the call returned instead of letting the thread end.
    ADD_FAILURE() << "the thread went on";
  }).join();
}

}  // namespace
}  // namespace tavo::test
