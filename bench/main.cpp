// Runs the benchmarks, and then prints the ratios between their medians.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Both names must equal the run names that Google Benchmark builds, such as "EncodeNodes/100" for
// EncodeNodes with Arg(100). A name that matches no run only makes its row disappear from the
// table.
struct Ratio {
  const char* label;
  const char* numerator;
  const char* denominator;
  double scale = 1;
};

// Turns a ratio of whole runs into a ratio per row: if 100,000 rows take 150 times as long as
// 1,000, the result is 150 * 0.01 = 1.50. A value near 1 means that the time grows in line with
// the rows.
constexpr double kPerRow = 1000.0 / 100000;

constexpr Ratio kRatios[] = {
    {"encoding / protobuf's", "EncodeNodes/100", "ProtobufEncodeNodes"},
    {"encoding / asn1c's", "EncodeNodes/100", "Asn1cEncodeNodes"},
    {"decoding / protobuf's", "DecodeNodes/100", "ProtobufDecodeNodes"},
    {"decoding / asn1c's", "DecodeNodes/100", "Asn1cDecodeNodes"},
    {"encoding a row, of 100,000 / of 1,000", "EncodeNodes/100000", "EncodeNodes/1000", kPerRow},
    {"decoding a row, of 100,000 / of 1,000", "DecodeNodes/100000", "DecodeNodes/1000", kPerRow},
    {"the same from the encoder's buffer", "DecodeNodesInBlocks/100000", "DecodeNodesInBlocks/1000",
     kPerRow},
    {"decoding with 100,000 rows behind / none", "DecodeLoginsBeforeNodes/100000",
     "DecodeLoginsBeforeNodes/0"},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, only the median passes. A benchmark run once has no aggregates, so its
      // single run is taken as it is.
      if (run.repetitions > 1 && run.aggregate_name != "median") continue;
      // The run name carries no "_median" suffix, so the key fits kRatios with or without
      // repetitions.
      times_[run.run_name.str()] = run.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  void Finalize() override {
    std::printf("\n");
    for (const Ratio& ratio : kRatios) {
      // A filter on the command line can leave out either side. Checking first also keeps
      // operator[] from inserting a zero to divide by.
      if (!times_.contains(ratio.numerator) || !times_.contains(ratio.denominator)) continue;
      std::printf("%-44s %5.2f\n", ratio.label,
                  ratio.scale * times_[ratio.numerator] / times_[ratio.denominator]);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Or else freed memory goes back to the system, and page faults swamp the figures of all three.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
