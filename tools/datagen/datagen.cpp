// Writes the game's balance file "data.json" and the analytics buckets "info.json" into the directory given as the
// only argument. The numbers follow ECONOMY.md beside this file; change both together.
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 75;
// Both edge functions return this many lower bounds, one for each bucket.
constexpr int kBuckets = 130;
constexpr int kStakes[] = {500,    1500,   4000,   7000,    15000,   30000,   55000,   80000,   150000,
                           300000, 550000, 800000, 1500000, 2500000, 4000000, 7000000, 10000000};

// Rounds to the nearest multiple of unit, with halves going away from zero: 1210 in units of 100
// is 12.1, which rounds to 12 and gives 1200.
long long roundTo(double v, long long unit) { return static_cast<long long>(std::llround(v / unit)) * unit; }

// Experience needed to reach level k from level k - 1.
long long levelExp(int k) { return k < 2 ? 0 : roundTo(30.0 * std::pow(k - 1, 1.75), 5); }
// Level 1 pays nothing, level 2 pays 1000. Each level is computed afresh from k, so rounding
// errors do not build up from one level to the next.
long long levelCoins(int k) { return k < 2 ? 0 : roundTo(1000.0 * std::pow(1.1, k - 2), 100); }
// The whole-number division lifts the reward by 5 at every tenth level: 10 for levels 2 to 9, 15
// for 10 to 19, 45 for level 75.
long long levelDiamonds(int k) { return k < 2 ? 0 : 10 + 5 * (k / 10); }
long long giftMin(int k) { return roundTo(300.0 * std::pow(1.09, k - 1), 10); }
// Doubles the minimum after rounding, so the ratio stays exact: level 2 gives 327, rounded to 330,
// and then 660.
long long giftMax(int k) { return 2 * giftMin(k); }

long long betExp(int tier) { return roundTo(20.0 * std::pow(1.35, tier - 1), 1); }
struct Prices {
  int flip, undo, free, shuffle;
};
Prices betPrices(int tier) {
  if (tier <= 4) return {10, 5, 15, 5};
  if (tier <= 8) return {15, 8, 20, 8};
  if (tier <= 12) return {20, 10, 30, 10};
  return {30, 15, 40, 15};
}

// The R10 preferred numbers: ten steps per decade, each about 26 % above the last.
constexpr long long kR10[] = {100, 125, 160, 200, 250, 315, 400, 500, 630, 800};

// Index 13 is 200 from the table times 10, so 2000. Indexes up to 169 fit in a long long; 170
// would overflow. coinEdges reaches 128.
long long r10(int index) {  // index 0 is 100
  long long v = kR10[index % 10];
  for (int d = 0; d < index / 10; ++d) v *= 10;
  return v;
}

std::vector<long long> coinEdges() {
  std::vector<long long> e{0};
  for (int i = 1; i < kBuckets; ++i) e.push_back(r10(i - 1));
  return e;
}

std::vector<long long> diamondEdges() {
  std::vector<long long> e;
  for (int i = 0; i < 50; ++i) e.push_back(10LL * i);
  // Starting at table index 7 continues the steps of ten, which stop at 490, so the bounds keep
  // rising across the join.
  for (int i = 50; i < kBuckets; ++i) e.push_back(r10(7 + (i - 50)));  // 500, 630, 800, 1000, ...
  return e;
}

bool writeFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Closing comes first so that it happens even after a short write. It also flushes buffered
  // data, so a full disk may show up only here.
  return std::fclose(f) == 0 && ok;
}

std::string dataJson() {
  rapidjson::StringBuffer buf;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
  w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  w.StartObject();
  w.Key("Level");
  w.StartObject();
  for (int k = 1; k <= kLevels; ++k) {
    w.Key(("L" + std::to_string(k)).c_str());
    w.StartArray();
    for (long long v : {levelExp(k), levelCoins(k), levelDiamonds(k), giftMin(k), giftMax(k)}) w.Int64(v);
    w.EndArray();
  }
  w.EndObject();
  w.Key("Bet");
  w.StartObject();
  // The limit is the length of kStakes, so adding or removing a stake means changing it too.
  for (int t = 1; t <= 17; ++t) {
    const Prices p = betPrices(t);
    w.Key(("B" + std::to_string(t)).c_str());
    w.StartArray();
    for (long long v :
         {static_cast<long long>(kStakes[t - 1]), betExp(t), static_cast<long long>(p.flip),
          static_cast<long long>(p.undo), static_cast<long long>(p.free), static_cast<long long>(p.shuffle)})
      w.Int64(v);
    w.EndArray();
  }
  w.EndObject();
  w.EndObject();
  return std::string(buf.GetString()) + "\n";
}

void writeBuckets(rapidjson::PrettyWriter<rapidjson::StringBuffer>& w, const std::vector<long long>& edges) {
  w.StartArray();
  for (size_t i = 0; i < edges.size(); ++i) {
    const long long low = edges[i];
    const bool last = i + 1 == edges.size();
    // Each bucket ends one below the next bound, so there are no gaps or overlaps: bounds 0 and
    // 100 give 0-99. The last bucket is open upwards.
    const long long high = last ? LLONG_MAX : edges[i + 1] - 1;
    const std::string tag = last          ? std::to_string(low) + "+"
                            : low == high ? std::to_string(low)
                                          : std::to_string(low) + "-" + std::to_string(high);
    w.StartObject();
    w.Key("min");
    // Written as text because a reader that keeps numbers as doubles cannot hold LLONG_MAX
    // exactly.
    w.String(std::to_string(low).c_str());
    w.Key("max");
    w.String(std::to_string(high).c_str());
    w.Key("tag");
    w.String(tag.c_str());
    w.EndObject();
  }
  w.EndArray();
}

std::string infoJson() {
  rapidjson::StringBuffer buf;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
  w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  w.StartObject();
  w.Key("coin");
  writeBuckets(w, coinEdges());
  w.Key("diamond");
  writeBuckets(w, diamondEdges());
  w.EndObject();
  return std::string(buf.GetString()) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: datagen <output directory>\n");
    return 2;
  }
  const std::string dir = argv[1];
  // The directory must already exist, as fopen does not create it. If data.json fails, info.json
  // is not attempted.
  if (!writeFile(dir + "/data.json", dataJson()) || !writeFile(dir + "/info.json", infoJson())) return 1;
  return 0;
}
