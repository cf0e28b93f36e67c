/*
 * Reads benchmark command lines, times variants in turns and reports figures as table lines on
 * standard output and as CSV lines. The two file handles are shared state: OpenReportFiles sets
 * them, ReportFigure writes to whichever is open, and CloseReportFiles sets them back to null. A
 * figure reported before the files are opened therefore reaches only the table. MeasureTurns
 * returns one list of values per variant, in the form ReportFigure takes as its rounds. The
 * pseudo-random numbers come from one state for the whole process, so the order of draws decides
 * every made-up name.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Null means that the file is not wanted. Each handle is tested by itself, so either file can be
// written without the other.
FILE* ResultsFile = nullptr;
FILE* RoundsFile = nullptr;

// A file opened to append to, with the column heads written first when it is new.
FILE* OpenAppending(const char* path, const char* heads) {
  FILE* file = std::fopen(path, "a");
  // The position right after opening to append need not be the end, so the seek comes first; ftell
  // then gives the file's size, and 0 means new or empty.
  if (file && std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) == 0) {
    std::fputs(heads, file);
  }
  return file;
}

// Takes decimal digits alone: an empty text, a sign, a space or a point fails, and count is then
// left as it was.
bool ReadCount(const char* text, int& count) {
  long value = 0;
  if (!*text) {
    return false;
  }
  for (const char* digit = text; *digit; ++digit) {
    if (*digit < '0' || *digit > '9') {
      return false;
    }
    value = value * 10 + (*digit - '0');
    // Tested after each digit, so value never passes 1000000009, which still fits a 32-bit long.
    if (value > 100000000) {
      return false;
    }
  }
  if (value < 1) {
    return false;
  }
  count = static_cast<int>(value);
  return true;
}

[[noreturn]] void FailUsage(const char* message, const char* argument, const char* usage) {
  std::fprintf(stderr, "%s%s\nusage: %s\n", message, argument, usage);
  std::exit(64);
}

} // namespace

void ReadBenchOptions(int argumentCount, char** arguments, const BenchOption* options,
                      std::size_t optionCount, const char* usage) {
  for (int index = 1; index < argumentCount; ++index) {
    if (std::strcmp(arguments[index], "--help") == 0) {
      std::printf("usage: %s\n", usage);
      std::exit(0);
    }
    const BenchOption* option = nullptr;
    for (std::size_t known = 0; known < optionCount; ++known) {
      if (std::strcmp(arguments[index], options[known].name) == 0) {
        option = &options[known];
      }
    }
    if (!option) {
      FailUsage("unknown option: ", arguments[index], usage);
    }
    if (index + 1 >= argumentCount) {
      FailUsage("a value is missing after ", arguments[index], usage);
    }
    // The next argument is taken as the value even if it looks like an option. A path is kept as a
    // pointer into arguments, not copied.
    const char* value = arguments[++index];
    if (option->count && !ReadCount(value, *option->count)) {
      FailUsage("not a count from 1 to 100000000: ", value, usage);
    }
    if (option->path) {
      *option->path = value;
    }
  }
}

bool OpenReportFiles(const char* resultsPath, const char* roundsPath) {
  if (resultsPath) {
    ResultsFile = OpenAppending(resultsPath, "target,group,variant,size_bytes,unit,rounds,repeats,"
                                             "median,min,max,floor,ratio\n");
    if (!ResultsFile) {
      return false;
    }
  }
  if (roundsPath) {
    RoundsFile = OpenAppending(roundsPath, "target,group,variant,size_bytes,unit,round,value\n");
    if (!RoundsFile) {
      return false;
    }
  }
  return true;
}

void CloseReportFiles() {
  for (FILE** file : {&ResultsFile, &RoundsFile}) {
    if (*file) {
      std::fclose(*file);
      *file = nullptr;
    }
  }
}

void ReportHeading(const char* title) {
  std::printf("\n%s\n  %-36s %7s %10s %10s %10s  %-9s %s\n", title, "variant", "size", "median",
              "min", "max", "unit", "ratio to its floor");
}

// Sorts its own copy, so the caller's rounds keep their order, which ReportFigure needs to number
// them. For 4, 1, 3, 2 the sorted middle is index 2, and the result is (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0.0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void ReportFigure(const char* group, const char* variant, std::size_t sizeBytes, const char* unit,
                  int repeats, const std::vector<double>& rounds, const char* floorVariant,
                  double floorMedian) {
  const double median = Median(rounds);
  const double least = rounds.empty() ? 0.0 : *std::min_element(rounds.begin(), rounds.end());
  const double most = rounds.empty() ? 0.0 : *std::max_element(rounds.begin(), rounds.end());
  // A floor median of 0 gives no ratio, which keeps the division below from dividing by zero.
  const bool hasRatio = floorVariant && floorMedian > 0.0;
  const double ratio = hasRatio ? median / floorMedian : 0.0;

  char ratioText[96] = "(floor)";
  if (hasRatio) {
    std::snprintf(ratioText, sizeof(ratioText), "%.2f x %s", ratio, floorVariant);
  }
  char sizeText[32] = "";
  if (sizeBytes) {
    std::snprintf(sizeText, sizeof(sizeText), "%.1f KB", sizeBytes / 1024.0);
  }
  std::printf("  %-36s %7s %10.4g %10.4g %10.4g  %-9s %s\n", variant, sizeText, median, least, most,
              unit, ratioText);

  if (ResultsFile) {
    std::fprintf(ResultsFile, "%s,%s,%s,%u,%s,%u,%d,%.6g,%.6g,%.6g,%s,", TargetName(), group,
                 variant, static_cast<unsigned>(sizeBytes), unit,
                 static_cast<unsigned>(rounds.size()), repeats, median, least, most,
                 floorVariant ? floorVariant : "");
    // The line so far ends in a comma, so without a ratio the last column is empty but still
    // there.
    if (hasRatio) {
      std::fprintf(ResultsFile, "%.4f", ratio);
    }
    std::fputc('\n', ResultsFile);
  }
  if (RoundsFile) {
    for (std::size_t round = 0; round < rounds.size(); ++round) {
      std::fprintf(RoundsFile, "%s,%s,%s,%u,%s,%u,%.6g\n", TargetName(), group, variant,
                   static_cast<unsigned>(sizeBytes), unit, static_cast<unsigned>(round + 1),
                   rounds[round]);
    }
  }
}

void FailBenchmark(const char* what) {
  // Flushed first, so that the table lines already printed come out before the message.
  std::fflush(stdout);
  std::fprintf(stderr, "benchmark failed: %s\n", what);
  CloseReportFiles();
  std::exit(1);
}

namespace {

std::uint32_t RandomState = 1;

} // namespace

void RestartBenchRandom(std::uint32_t variant) {
  // Neighbouring variants start far apart in the sequence.
  constexpr std::uint32_t Spread = 0x9E3779B1u;
  // The product wraps modulo 2^32; variant 0 gives state 1.
  RandomState = variant * Spread + 1;
}

// One xorshift step, then the remainder. From state 1 the three lines give 8193, 8193 and 270369,
// so a count of 10 returns 9. The count must not be 0.
std::uint32_t BenchRandom(std::uint32_t count) {
  RandomState ^= RandomState << 13;
  RandomState ^= RandomState >> 17;
  RandomState ^= RandomState << 5;
  return RandomState % count;
}

std::string MadeUpExtensionName() {
  static const char* const Vendors[] = {"ARB", "EXT",  "NV",    "AMD",   "ATI", "MESA",
                                        "KHR", "SGIS", "APPLE", "INTEL", "IBM", "OES"};
  static const char* const Words[] = {
      "texture", "buffer",  "float",  "vertex",      "array", "shader",      "object",
      "storage", "program", "query",  "framebuffer", "blend", "compression", "sync",
      "depth",   "stencil", "sample", "rgtc",        "half",  "color",       "instanced",
      "direct",  "state",   "access", "mirror",      "clamp", "cube",        "map"};
  // The draws run in a fixed order: vendor, number of words, then each word. Changing that order
  // or the length of a table changes the names that a given variant produces.
  std::string name = std::string("GL_") + Vendors[BenchRandom(std::size(Vendors))];
  for (std::uint32_t words = 1 + BenchRandom(3); words > 0; --words) {
    name += std::string("_") + Words[BenchRandom(std::size(Words))];
  }
  return name;
}

std::vector<std::vector<double>> MeasureTurns(void (*const* variants)(), int variantCount,
                                              int rounds, int count, double unitsPerSecond) {
  std::vector<std::vector<double>> perRun(static_cast<std::size_t>(variantCount));
  for (int round = 0; round < rounds; ++round) {
    for (int turn = 0; turn < variantCount; ++turn) {
      // With three variants the rounds run 0 1 2, then 1 2 0, then 2 0 1. Results are stored by
      // variant, not by turn, so perRun[v][r] is variant v in round r.
      const int variant = (round + turn) % variantCount;
      const double start = Seconds();
      for (int run = 0; run < count; ++run) {
        variants[variant]();
      }
      // The clock is read once around the whole batch, so count must be above 0. Half a second for
      // 1000 runs at 1000000 units per second gives 500 per run.
      perRun[static_cast<std::size_t>(variant)].push_back((Seconds() - start) * unitsPerSecond /
                                                          count);
    }
  }
  return perRun;
}

void ReportGrowth(const char* input, const char* const* names, const std::vector<double>* medians,
                  int variantCount) {
  std::printf("  growth of the median time from each size to the next (4x the %s):\n", input);
  for (int variant = 0; variant < variantCount; ++variant) {
    std::printf("    %-34s", names[variant]);
    const std::vector<double>& times = medians[variant];
    // Starts at the second size, so a variant with fewer than two medians prints its name alone.
    for (std::size_t step = 1; step < times.size(); ++step) {
      const double before = times[step - 1];
      std::printf(" %6.2fx", before > 0.0 ? times[step] / before : 0.0);
    }
    std::printf("\n");
  }
}
