#pragma once

// What every benchmark shares: the clock, the options of its command line, and the report of
// each figure beside its floor, as a table on standard output and as CSV files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Seconds on the platform's monotonic counter, from an arbitrary start.
double Seconds();

// The build's target as the scripts name it: "i686", "x86_64" or "linux".
const char* TargetName();

// One option of a command line: "--name N" sets a count (1 to 100000000), "--name FILE" a path.
struct BenchOption {
  const char* name;
  int* count;
  const char** path;
};

// Reads the options; "--help" prints the usage line and ends the program with code 0. Anything
// else, a missing value or a count out of range prints what is wrong and the usage line on
// standard error and ends the program with code 64.
void ReadBenchOptions(int argumentCount, char** arguments, const BenchOption* options,
                      std::size_t optionCount, const char* usage);

// Appends to the results file (one line per figure) and the rounds file (one line per round
// of each figure); a null path writes no such file. False when a file cannot be opened.
bool OpenReportFiles(const char* resultsPath, const char* roundsPath);
void CloseReportFiles();

// A title line of the table, then its column heads.
void ReportHeading(const char* title);

double Median(std::vector<double> values);

// One figure: a variant's value in each round, its median, minimum and maximum, and the
// ratio of its median to the median of its floor (none when floorVariant is null: it is a
// floor itself). sizeBytes is the size of the input measured, 0 when there is none. The names
// go into the CSV files as they are: no commas in them.
void ReportFigure(const char* group, const char* variant, std::size_t sizeBytes, const char* unit,
                  int repeats, const std::vector<double>& rounds, const char* floorVariant,
                  double floorMedian);

// Ends the program with code 1 after one line on standard error saying what failed.
[[noreturn]] void FailBenchmark(const char* what);

// The synthetic inputs' pseudo-random numbers, each below `count`: restarted with the same
// variant, the same sequence again.
void RestartBenchRandom(std::uint32_t variant);
std::uint32_t BenchRandom(std::uint32_t count);

// A name shaped like a driver's extension that no registry has: "GL_", a vendor, one to three
// words, from BenchRandom.
std::string MadeUpExtensionName();

// Each of `rounds` rounds runs every variant `count` times, in an order that turns from round to
// round, so that a drift of the machine's load does not always fall on the same one. The result
// is the time per run of each variant in each round, in units of 1/unitsPerSecond seconds.
std::vector<std::vector<double>> MeasureTurns(void (*const* variants)(), int variantCount,
                                              int rounds, int count, double unitsPerSecond);

// The growth of each variant's median from each input size to the next, the sizes growing
// fourfold: one line per variant.
void ReportGrowth(const char* input, const char* const* names, const std::vector<double>* medians,
                  int variantCount);
