/*
 * Keeps one line of counts per kind of game in memory and stores them all as a single text through
 * DataManager. The first getInstance decodes the stored text; after that recordGame and reset
 * change the lines and save at once, so memory and store stay in step. total merges the lines on
 * demand, while dailyWonInMonth leaves them alone and asks the store day by day.
 */
#include "Statistics.h"

#include <algorithm>
#include <sstream>

#include "engine/Log.h"

#include "DataManager.h"
#include "DateUtils.h"

namespace {
Statistics* instance = nullptr;
constexpr const char* kVersion = "v1";
}  // namespace

Statistics* Statistics::getInstance() {
  if (instance == nullptr) instance = new Statistics();
  return instance;
}

void Statistics::resetInstance() {
  delete instance;
  instance = nullptr;
}

Statistics::Statistics() {
  const std::string text = DataManager::getInstance()->getStatistics();
  if (!text.empty() && !decode(text)) {
    eng::log("Statistics: the stored record \"%.40s\" is unreadable; counting starts again", text.c_str());
  }
}

StatKind Statistics::kindOf(GameMode mode, FlipMode draw) {
  if (mode == GameMode_Daily) return StatKind::Daily;
  return draw == DrawOne ? StatKind::BetDrawOne : StatKind::BetDrawThree;
}

void Statistics::recordGame(StatKind kind, bool won, int seconds, int moves) {
  StatLine& l = lines_[static_cast<size_t>(kind)];
  ++l.played;
  if (won) {
    ++l.won;
    ++l.streak;
    l.bestStreak = std::max(l.bestStreak, l.streak);
    // A win reported as 0 seconds counts as 1, because 0 in bestSeconds stands for "no win yet".
    const int time = std::max(seconds, 1);
    if (l.bestSeconds == 0 || time < l.bestSeconds) l.bestSeconds = time;
    if (moves > 0 && (l.fewestMoves == 0 || moves < l.fewestMoves)) l.fewestMoves = moves;
  } else {
    l.streak = 0;
  }
  save();
}

StatLine Statistics::total() const {
  StatLine t;
  for (const StatLine& l : lines_) {
    t.played += l.played;
    t.won += l.won;
    // Counts are summed but streaks are not: streaks of 2 and 3 in two kinds give 3, not 5.
    t.streak = std::max(t.streak, l.streak);
    t.bestStreak = std::max(t.bestStreak, l.bestStreak);
    if (l.bestSeconds > 0 && (t.bestSeconds == 0 || l.bestSeconds < t.bestSeconds)) t.bestSeconds = l.bestSeconds;
    if (l.fewestMoves > 0 && (t.fewestMoves == 0 || l.fewestMoves < t.fewestMoves)) t.fewestMoves = l.fewestMoves;
  }
  return t;
}

int Statistics::dailyWonInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  DataManager* store = DataManager::getInstance();
  int won = 0;
  for (int d = 1; d <= days; ++d) won += store->getDayData({year, month, d}).solved ? 1 : 0;
  return won;
}

void Statistics::reset() {
  lines_ = {};
  save();
}

std::string Statistics::encode() const {
  std::ostringstream out;
  out << kVersion;
  for (const StatLine& l : lines_) {
    out << ' ' << l.played << ' ' << l.won << ' ' << l.streak << ' ' << l.bestStreak << ' ' << l.bestSeconds << ' '
        << l.fewestMoves;
  }
  return out.str();
}

bool Statistics::decode(const std::string& text) {
  std::istringstream in(text);
  std::string version;
  if (!(in >> version) || version != kVersion) return false;
  // Filled aside and copied to lines_ only at the end, so a text that fails halfway leaves the
  // counts untouched.
  std::array<StatLine, kKinds> read{};
  for (StatLine& l : read) {
    if (!(in >> l.played >> l.won >> l.streak >> l.bestStreak >> l.bestSeconds >> l.fewestMoves)) return false;
    // recordGame keeps streak <= bestStreak <= won <= played, so a line with 3 wins and a best
    // streak of 4 cannot come from it and is refused.
    const bool sane = l.played >= 0 && l.won >= 0 && l.won <= l.played && l.streak >= 0 && l.streak <= l.bestStreak &&
                      l.bestStreak <= l.won && l.bestSeconds >= 0 && l.fewestMoves >= 0;
    if (!sane) return false;
  }
  // Anything after the eighteenth number also refuses the text.
  std::string rest;
  if (in >> rest) return false;
  lines_ = read;
  return true;
}

void Statistics::save() const { DataManager::getInstance()->setStatistics(encode()); }
