// Writes the daily deal library: for every date from 2020-01-01 to 2040-12-31 one deal, taken from a
// generator seeded with the date itself, the first that the greedy playout wins outright in draw-three.
// The same date always gives the same deal, so the file is the same on every build.
//
// Usage: dailylib OUTPUT.json

#include "alpha.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dailylib OUTPUT.json\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string temp = path + ".tmp";
  FILE* out = std::fopen(temp.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "dailylib: cannot write %s\n", temp.c_str());
    return 1;
  }
  alpha generator;
  long attempts = 0;
  int days = 0;
  std::fputs("{", out);
  for (int year = 2020; year <= 2040; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= daysIn(year, month); ++day) {
        // Each date starts from the ordered deck and its own seed, independent of every other date.
        int ordered[52];
        for (int i = 0; i < 52; ++i) ordered[i] = i + 1;
        generator.setData(ordered);
        srand48(year * 10000L + month * 100L + day);
        do {
          ++attempts;
        } while (generator.init(DrawThree) != 52);
        const int* deal = generator.getData();
        std::fprintf(out, "%s\n\"%04d-%02d-%02d\":[", days == 0 ? "" : ",", year, month, day);
        for (int i = 0; i < 52; ++i) std::fprintf(out, i == 0 ? "%d" : ",%d", deal[i]);
        std::fputs("]", out);
        ++days;
      }
    }
  }
  std::fputs("\n}\n", out);
  if (std::fclose(out) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "dailylib: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("dailylib: %d dates, %ld deals played\n", days, attempts);
  return 0;
}
