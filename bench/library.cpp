// The library's own benchmarks. The number after a name is the number of rows.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

#include "samples.h"

namespace tavo::bench {
namespace {

int rowsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void encode(benchmark::State& state, const AsnType& message) {
  for (auto _ : state) {
    AsnBuf buffer;
    benchmark::DoNotOptimize(message.BEnc(buffer));
  }
}

/// From plain octets into a new object, which is then destroyed. Making the AsnBuf counts too.
template <class Message>
void decode(benchmark::State& state, const Message& message) {
  const std::string octets = octetsOf(message);
  for (auto _ : state) {
    AsnLen count = 0;
    Message().BDec(AsnBuf(octets.data(), octets.size()), count);
  }
}

/// Built once for each size: a page built again later lies scattered over a used heap, and the time
/// to walk it would depend on what ran before.
const AsnMapIfLoadNodesAck& keptNodePage(int rows) {
  static std::map<int, AsnMapIfLoadNodesAck> pages;
  auto page = pages.find(rows);
  if (page == pages.end()) page = pages.emplace(rows, nodePage(rows)).first;
  return page->second;
}

void EncodeNodes(benchmark::State& state) { encode(state, keptNodePage(rowsOf(state))); }
void DecodeNodes(benchmark::State& state) { decode(state, nodePage(rowsOf(state))); }
void EncodeAlarms(benchmark::State& state) { encode(state, alarmPage(rowsOf(state))); }
void DecodeAlarms(benchmark::State& state) { decode(state, alarmPage(rowsOf(state))); }
void EncodeLogin(benchmark::State& state) { encode(state, loginRequest()); }
void DecodeLogin(benchmark::State& state) { decode(state, loginRequest()); }

/// Straight from the blocks, of up to 32 KiB each, that the encoder leaves in a buffer.
void DecodeNodesInBlocks(benchmark::State& state) {
  AsnBuf buffer;
  nodePage(rowsOf(state)).BEnc(buffer);
  for (auto _ : state) {
    buffer.ResetMode();
    AsnLen count = 0;
    AsnMapIfLoadNodesAck().BDec(buffer, count);
  }
}

/// Decodes 1,000 requests in turn from a buffer in which a page of rows follows them.
void DecodeLoginsBeforeNodes(benchmark::State& state) {
  constexpr int kRequests = 1000;
  AsnBuf buffer;
  nodePage(rowsOf(state)).BEnc(buffer);
  for (int i = 0; i < kRequests; ++i) loginRequest().BEnc(buffer);
  for (auto _ : state) {
    state.PauseTiming();  // Rewinding visits every block.
    buffer.ResetMode();
    state.ResumeTiming();
    AsnLen count = 0;
    for (int i = 0; i < kRequests; ++i) UserLoginReq().BDec(buffer, count);
  }
}

void CopyNodes(benchmark::State& state) {
  const AsnMapIfLoadNodesAck page = nodePage(rowsOf(state));
  for (auto _ : state) {
    AsnMapIfLoadNodesAck copy(page);
    benchmark::DoNotOptimize(copy);
  }
}

void PrintNodes(benchmark::State& state) {
  const AsnMapIfLoadNodesAck page = nodePage(rowsOf(state));
  for (auto _ : state) {
    std::ostringstream text;
    text << page;
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK(EncodeNodes)->Arg(100)->Arg(1000)->Arg(100000);
BENCHMARK(DecodeNodes)->Arg(100)->Arg(1000)->Arg(100000);
BENCHMARK(DecodeNodesInBlocks)->Arg(1000)->Arg(100000);
BENCHMARK(DecodeLoginsBeforeNodes)->Arg(0)->Arg(100000);
BENCHMARK(EncodeAlarms)->Arg(100);
BENCHMARK(DecodeAlarms)->Arg(100);
BENCHMARK(EncodeLogin);
BENCHMARK(DecodeLogin);
BENCHMARK(CopyNodes)->Arg(100);
BENCHMARK(PrintNodes)->Arg(100);

}  // namespace
}  // namespace tavo::bench
