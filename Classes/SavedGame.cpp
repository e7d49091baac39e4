/*
 * Turns the running game into a six-line text row and back so that it can be resumed, and stores a
 * decided but uncollected result beside it. capture reads the table from the shared singletons,
 * encode and decode are the two text directions, and validate guards both the row about to be
 * stored and the row just parsed. One static Session holds whether a game is running, its time
 * base and the last board written. beginGame must open it before save or saveTime write anything;
 * discard and keepResult close it. The observer hears of a change to the stored texts just before
 * it is made.
 */
#include "SavedGame.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/Director.h"
#include "engine/Log.h"

#include "Back.h"
#include "BetLadder.h"
#include "Command.h"
#include "DailyControl.h"
#include "DataManager.h"
#include "Flips.h"
#include "GameRecord.h"
#include "GameScene.h"
#include "Foundation.h"
#include "Hand.h"
#include "InfoHelper.h"
#include "Notice.h"
#include "Prop.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"

namespace {

constexpr const char* kMagic = "solitaire";

// ---- text helpers -------------------------------------------------------------------------------------------

// A card is one letter: 1-26 'A'-'Z', 27-52 'a'-'z'.
char letter(int card) { return card <= 26 ? static_cast<char>('A' + card - 1) : static_cast<char>('a' + card - 27); }

// Cards start at 1, so 0 is free to mean "no card" and the parsers treat it as an error. 'Z' gives
// 26 and 'a' gives 27.
int cardOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 27;
  return 0;
}

// Empty parts are kept: "A//B" gives "A", "" and "B", and an empty text gives one empty part. The
// piles line relies on this, as an empty pile is written as nothing between two slashes.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The character test refuses the leading blanks and plus sign that strtol would accept, and a lone
// "-". On failure out keeps its old value.
bool parseInt(const std::string& s, long low, long high, int& out) {
  if (s.empty() || s.size() > 12) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!(s[i] >= '0' && s[i] <= '9') && !(i == 0 && s[i] == '-' && s.size() > 1)) return false;
  }
  errno = 0;
  const long v = std::strtol(s.c_str(), nullptr, 10);
  if (errno != 0 || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseBool(const std::string& s, bool& out) {
  if (s != "0" && s != "1") return false;
  out = s == "1";
  return true;
}

// Only digits and dots pass, so signs, exponents and "nan" are refused before strtod runs. "1.2.3"
// passes that test, but strtod stops at the second dot and the end check refuses it.
bool parseSeconds(const std::string& s, double& out) {
  if (s.empty() || s.size() > 24) return false;
  for (char c : s) {
    if (!(c >= '0' && c <= '9') && c != '.') return false;
  }
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || v < 0 || v > 1e9) return false;
  out = v;
  return true;
}

bool parseDay(const std::string& s, YMD& out) {
  // A negative year would add a fourth part and fail. Zeros are let through here; validate asks
  // for a real day only in a daily game.
  const std::vector<std::string> parts = split(s, '-');
  if (parts.size() != 3) return false;
  return parseInt(parts[0], 0, 9999, out.year) && parseInt(parts[1], 0, 12, out.month) &&
         parseInt(parts[2], 0, 31, out.day);
}

std::string dayText(const YMD& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

// Cards are appended as they are read, so a failure can leave some in out. An empty text is
// accepted and adds none.
bool parseCards(const std::string& s, std::vector<int>& out) {
  for (char c : s) {
    const int card = cardOf(c);
    if (card == 0) return false;
    out.push_back(card);
  }
  return true;
}

// The line "<keyword> a b c": the tokens after the keyword, or false when the keyword differs.
bool fields(const std::string& line, const char* keyword, std::vector<std::string>& out) {
  out = split(line, ' ');
  if (out.empty() || out[0] != keyword) return false;
  out.erase(out.begin());
  if (out.size() == 1 && out[0].empty()) out.clear();  // "keyword" alone, or "keyword " with nothing after
  return true;
}

// ---- the board's rules --------------------------------------------------------------------------------------

int rankOf(int card) { return (card - 1) / 4 + 1; }

// Piles 0-3 are the foundations and 4-10 the seven columns, in the order capture lists the zones.
bool isColumn(int pile) { return pile >= 4 && pile <= 10; }
bool isFoundationPile(int pile) { return pile < 4; }

// Which piles a record of each kind may name as its source.
bool recordSourceFits(backType type, int pile) {
  // A free card may come from the stock, the hand pile or a column, but not from a foundation. A
  // type outside the enum falls through to false.
  switch (type) {
    case BackDraw:
    case BackShuffle:
      return pile == SavedGame::kStock;
    case BackFromHand:
    case BackRedeal:
      return pile == SavedGame::kHand;
    case BackFromTable:
      return isColumn(pile);
    case BackFromFoundation:
      return isFoundationPile(pile);
    case BackFreeCard:
      return pile == SavedGame::kStock || pile == SavedGame::kHand || isColumn(pile);
  }
  return false;
}

// ---- the running game's session -----------------------------------------------------------------------------

struct Session {
  bool active = false;
  // True from beginGame until dealEnded. While it is set, validate expects the undealt layout
  // instead of a table in play.
  bool fresh = false;
  // Time played before this session began, for a resumed game; playedSeconds adds the clock's
  // advance since startedAt.
  double baseSeconds = 0;
  double startedAt = 0;
  std::string lastWritten;  // the last row written, without its time, to skip identical rows
};

Session& session() {
  static Session s;
  return s;
}

SavedGame::Observer& observer() {
  static SavedGame::Observer o;
  return o;
}

// An empty string stands for a row or result that is not stored. Without an observer nothing
// happens.
void notify(const std::string& row, const std::string& result) {
  if (observer()) observer()(row, result);
}

double gameClock() { return eng::Director::getInstance()->getTotalTime(); }

// The row with the time left out: two rows that differ only in the time played hold the same table.
std::string withoutTime(SavedGame game) {
  // The game is taken by value, so clearing the time does not touch the caller's copy.
  game.seconds = 0;
  return game.encode();
}

}  // namespace

// ---- text form ----------------------------------------------------------------------------------------------

std::string SavedGame::encode() const {
  // Writes six lines, each opened by its keyword: solitaire, game, state, piles, memory and undo.
  // decode reads them by position, so the order of lines and fields must match there, and a change
  // of meaning needs a new kVersion.
  std::string out;
  out.reserve(1024);
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %d\ngame %d %d %d %s %d\n", kMagic, kVersion, static_cast<int>(mode),
                static_cast<int>(flipMode), stake, dayText(day).c_str(), fresh ? 1 : 0);
  out += buf;
  std::snprintf(buf, sizeof buf, "state %d %d %d %d %d %d %.3f %d %d %d %d %d\n", passes, passesShown ? 1 : 0,
                freeUndos, hint ? 1 : 0, autoFoundation ? 1 : 0, stuckNotice ? 1 : 0, seconds, propsUsed[0],
                propsUsed[1], propsUsed[2], propsUsed[3], moves);
  out += buf;
  out += "piles ";
  for (int p = 0; p < kPiles; ++p) {
    if (p > 0) out += '/';
    for (const Card& c : piles[static_cast<size_t>(p)]) {
      // The mark stands before its card: a face-down card 1 under a face-up card 27 is written
      // "-Aa".
      if (!c.faceUp) out += '-';
      out += letter(c.index);
    }
  }
  out += "\nmemory";
  // One token per card that has a memory, as card, places and identities. Card 1 with places 3 and
  // 7 and identities 2 and 29 becomes "A:3,7:Bc".
  for (const CardMemory& m : memories) {
    out += ' ';
    out += letter(m.index);
    out += ':';
    for (size_t i = 0; i < m.places.size(); ++i) {
      if (i > 0) out += ',';
      out += std::to_string(m.places[i]);
    }
    out += ':';
    for (int id : m.identities) out += letter(id);
  }
  out += "\nundo";
  for (const Record& r : history) {
    out += ' ';
    // Type, pile and flags take one character each, then the cards follow. The type is stored as
    // its distance from BackDraw, so reordering the enum would change the meaning of stored rows.
    // Pile 4 is written 'e'.
    out += static_cast<char>('0' + (r.type - BackDraw));
    out += static_cast<char>('a' + r.pile);
    out += static_cast<char>('0' + (r.flipUnder ? 1 : 0) + (r.flipSelf ? 2 : 0) + (r.isAuto ? 4 : 0));
    for (int c : r.cards) out += letter(c);
  }
  out += '\n';
  return out;
}

bool SavedGame::decode(const std::string& text, SavedGame& out, std::string& why) {
  // out is reset and then filled line by line, so after a false return it may hold part of a row
  // and must not be used. why names the first fault met.
  out = SavedGame();
  // encode ends a row with a newline, so a row without one has lost its end.
  if (text.empty() || text.back() != '\n') {
    why = "it is cut short";
    return false;
  }
  // The final newline is dropped first, since split would turn it into an empty seventh line.
  std::vector<std::string> lines = split(text.substr(0, text.size() - 1), '\n');
  std::vector<std::string> f;
  if (lines.empty() || !fields(lines[0], kMagic, f) || f.size() != 1) {
    why = "it is no saved game";
    return false;
  }
  int version = 0;
  if (!parseInt(f[0], 0, 1000000, version)) {
    why = "its version is unreadable";
    return false;
  }
  // Tested before the line count, so a row of another version is reported as that and not as a
  // malformed one.
  if (version != kVersion) {
    why = "it has version " + f[0] + ", not " + std::to_string(kVersion);
    return false;
  }
  if (lines.size() != 6) {
    why = "it has " + std::to_string(lines.size()) + " lines, not 6";
    return false;
  }
  int mode = 0, flip = 0;
  if (!fields(lines[1], "game", f) || f.size() != 5 || !parseInt(f[0], 0, 1, mode) ||
      !parseInt(f[1], DrawOne, DrawThree, flip) || !parseInt(f[2], 0, 2000000000, out.stake) ||
      !parseDay(f[3], out.day) || !parseBool(f[4], out.fresh)) {
    why = "its game line does not parse";
    return false;
  }
  out.mode = static_cast<GameMode>(mode);
  out.flipMode = static_cast<FlipMode>(flip);
  // A row without the move count (the eleven fields it started with) reads as no moves made.
  if (!fields(lines[2], "state", f) || (f.size() != 11 && f.size() != 12) || !parseInt(f[0], 0, 9, out.passes) ||
      !parseBool(f[1], out.passesShown) || !parseInt(f[2], 0, Prop::kFreeUndos, out.freeUndos) ||
      !parseBool(f[3], out.hint) || !parseBool(f[4], out.autoFoundation) || !parseBool(f[5], out.stuckNotice) ||
      !parseSeconds(f[6], out.seconds)) {
    why = "its state line does not parse";
    return false;
  }
  // The prop counts are fields 7 to 10. The size test above guarantees they exist, and the
  // optional move count follows as field 11.
  for (size_t i = 0; i < 4; ++i) {
    if (!parseInt(f[7 + i], 0, 1000000, out.propsUsed[i])) {
      why = "its prop counts do not parse";
      return false;
    }
  }
  if (f.size() == 12 && !parseInt(f[11], 0, 100000000, out.moves)) {
    why = "its move count does not parse";
    return false;
  }
  if (!fields(lines[3], "piles", f) || f.size() != 1) {
    why = "its piles line does not parse";
    return false;
  }
  // Thirteen piles need exactly twelve slashes, even when piles are empty.
  const std::vector<std::string> piles = split(f[0], '/');
  if (piles.size() != kPiles) {
    why = "it has " + std::to_string(piles.size()) + " piles, not 13";
    return false;
  }
  for (int p = 0; p < kPiles; ++p) {
    // A mark covers only the next card. A second '-' in a row falls through to cardOf, which
    // returns 0, and the row is refused.
    bool down = false;
    for (char c : piles[static_cast<size_t>(p)]) {
      if (c == '-' && !down) {
        down = true;
        continue;
      }
      const int card = cardOf(c);
      if (card == 0) {
        why = "pile " + std::to_string(p) + " holds an unreadable card";
        return false;
      }
      out.piles[static_cast<size_t>(p)].push_back(Card{card, !down});
      down = false;
    }
    if (down) {
      why = "pile " + std::to_string(p) + " ends in a face-down mark";
      return false;
    }
  }
  if (!fields(lines[4], "memory", f)) {
    why = "its memory line does not parse";
    return false;
  }
  for (const std::string& token : f) {
    const std::vector<std::string> parts = split(token, ':');
    CardMemory m;
    if (parts.size() != 3 || parts[0].size() != 1 || (m.index = cardOf(parts[0][0])) == 0 ||
        !parseCards(parts[2], m.identities)) {
      why = "a card memory does not parse";
      return false;
    }
    // Splitting an empty text would give one empty part, which parseInt refuses, so a memory
    // without places has to skip this step.
    if (!parts[1].empty()) {
      for (const std::string& place : split(parts[1], ',')) {
        int n = 0;
        if (!parseInt(place, 0, 51, n)) {
          why = "a card memory holds a bad place";
          return false;
        }
        m.places.push_back(n);
      }
    }
    out.memories.push_back(std::move(m));
  }
  if (!fields(lines[5], "undo", f)) {
    why = "its undo line does not parse";
    return false;
  }
  for (const std::string& token : f) {
    Record r;
    // Four characters is the shortest record: type, pile, flags and one card.
    if (token.size() < 4 || token[0] < '0' || token[0] > '6' || token[1] < 'a' || token[1] >= 'a' + kPiles ||
        token[2] < '0' || token[2] > '7' || !parseCards(token.substr(3), r.cards)) {
      why = "an undo record does not parse";
      return false;
    }
    r.type = static_cast<backType>(BackDraw + (token[0] - '0'));
    r.pile = token[1] - 'a';
    // The three bits are independent: 5 means flipUnder and isAuto, 6 means flipSelf and isAuto.
    const int flags = token[2] - '0';
    r.flipUnder = (flags & 1) != 0;
    r.flipSelf = (flags & 2) != 0;
    r.isAuto = (flags & 4) != 0;
    out.history.push_back(std::move(r));
  }
  // Up to here only the text form was checked; whether the cards make a possible table is decided
  // by validate.
  return out.validate(why);
}

// Checks the mode, then that the deck is complete, then the piles, and stops at the first breach,
// which it describes in why. Later checks lean on earlier ones, so the order matters.
bool SavedGame::validate(std::string& why) const {
  if (mode == GameMode_Bet) {
    if (!BetLadder::isStake(stake)) {
      why = "its stake " + std::to_string(stake) + " is no tier";
      return false;
    }
  } else if (mode == GameMode_Daily) {
    // capture sets a stake only for a bet game, so a daily row that carries one is refused.
    if (stake != 0 || day.year < 1 || day.month < 1 || day.day < 1) {
      why = "its daily challenge has no day";
      return false;
    }
  } else {
    why = "its mode is unknown";
    return false;
  }
  std::set<int> seen;
  for (int p = 0; p < kPiles; ++p) {
    for (const Card& c : piles[static_cast<size_t>(p)]) {
      if (c.index < 1 || c.index > 52 || !seen.insert(c.index).second) {
        why = "card " + std::to_string(c.index) + " lies twice or is no card";
        return false;
      }
    }
  }
  // No card is out of range or repeated by now, so 52 entries mean the deck is complete.
  if (seen.size() != 52) {
    why = "it holds " + std::to_string(seen.size()) + " cards, not 52";
    return false;
  }
  // Always returns false, so a caller can set the reason and leave in one statement.
  auto pileError = [&why](int p, const char* what) {
    why = "pile " + std::to_string(p) + " " + what;
    return false;
  };
  if (fresh) {
    // Laid out for the deal: the stock's 24 cards and k cards in column k, all face down, nothing done yet.
    for (int p = 0; p < kPiles; ++p) {
      const auto& pile = piles[static_cast<size_t>(p)];
      // Pile 4 wants 1 card and pile 10 wants 7. The columns' 28 cards and the stock's 24 make the
      // 52; the other piles must be empty.
      const size_t want = p == kStock ? 24 : isColumn(p) ? static_cast<size_t>(p - 3) : 0;
      if (pile.size() != want) return pileError(p, "does not hold the cards of a fresh deal");
      for (const Card& c : pile) {
        if (c.faceUp) return pileError(p, "holds a face-up card before the deal");
      }
    }
    if (!history.empty() || !memories.empty()) {
      why = "a fresh deal has a history";
      return false;
    }
    // A fresh table must leave here: its columns end in face-down cards, which the rules for a
    // game in play refuse.
    return true;
  }
  for (int p = 0; p < kPiles; ++p) {
    const auto& pile = piles[static_cast<size_t>(p)];
    if (isFoundationPile(p)) {
      if (pile.size() > 13) return pileError(p, "holds more than 13 cards");
      for (size_t i = 0; i < pile.size(); ++i) {
        if (!pile[i].faceUp) return pileError(p, "holds a face-down card");
        // Four cards share a rank, so the next card of a suit is 4 higher: 2, 6, 10 and so on up
        // to 50. The first card must be one of the aces, 1 to 4.
        if (i == 0 ? rankOf(pile[i].index) != 1 : pile[i].index != pile[i - 1].index + 4) {
          return pileError(p, "is not built up by suit from the ace");
        }
      }
    } else if (isColumn(p)) {
      // Cards are listed from the bottom of the column up, so once a face-up card is met no
      // face-down one may follow.
      bool faceUpSeen = false;
      for (const Card& c : pile) {
        if (c.faceUp) faceUpSeen = true;
        if (!c.faceUp && faceUpSeen) return pileError(p, "has a face-down card above a face-up one");
      }
      if (!pile.empty() && !pile.back().faceUp) return pileError(p, "has a face-down top card");
    } else {
      const bool stock = p == kStock;
      for (const Card& c : pile) {
        // Of the two piles left, the stock must be all face down and the other all face up, so
        // equality is the breach in both cases.
        if (c.faceUp == stock) return pileError(p, stock ? "holds a face-up card" : "holds a face-down card");
      }
    }
  }
  std::set<int> remembered;
  for (const CardMemory& m : memories) {
    if (!seen.count(m.index) || !remembered.insert(m.index).second) {
      why = "a card memory names no card or a card twice";
      return false;
    }
    // capture writes a memory only when one of the two lists has something in it.
    if (m.places.empty() && m.identities.empty()) {
      why = "a card memory is empty";
      return false;
    }
  }
  for (const Record& r : history) {
    if (!recordSourceFits(r.type, r.pile) || r.cards.empty()) {
      why = "an undo record names the wrong pile or no card";
      return false;
    }
  }
  return true;
}

// Stock first, then the columns from left to right, each from the bottom up. For a fresh deal that
// covers all 52 cards; cards on the remaining piles are not included.
std::vector<int> SavedGame::dealOrder() const {
  std::vector<int> order;
  for (const Card& c : piles[kStock]) order.push_back(c.index);
  for (int p = 4; p <= 10; ++p) {
    for (const Card& c : piles[static_cast<size_t>(p)]) order.push_back(c.index);
  }
  return order;
}

// ---- a decided result ---------------------------------------------------------------------------------------

std::string SavedGame::Result::encode() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "result %d %d %d %d %d %d", kVersion, static_cast<int>(record.mode), record.coin,
                record.exp, record.diamond, homeCount);
  return buf;
}

bool SavedGame::Result::decode(const std::string& text, Result& out) {
  out = Result();
  std::vector<std::string> f;
  int version = 0, mode = 0;
  // The version's lower and upper limits are both kVersion, so a result of another version simply
  // fails to parse.
  if (!fields(text, "result", f) || f.size() != 6 || !parseInt(f[0], kVersion, kVersion, version) ||
      !parseInt(f[1], 0, 1, mode) || !parseInt(f[2], 0, 2147483647, out.record.coin) ||
      !parseInt(f[3], 0, 2147483647, out.record.exp) || !parseInt(f[4], 0, 2147483647, out.record.diamond) ||
      !parseInt(f[5], 0, 52, out.homeCount)) {
    return false;
  }
  out.record.mode = static_cast<GameMode>(mode);
  return true;
}

// ---- the running game ---------------------------------------------------------------------------------------

SavedGame SavedGame::capture() {
  // A part the table lacks, such as the flips counter or the undo button, leaves its fields at
  // their defaults.
  SavedGame g;
  Command* c = Command::getInstance();
  numManager* economy = numManager::getInstance();
  // Any mode other than the daily one is recorded as a bet game.
  g.mode = economy->getGameMode() == GameMode_Daily ? GameMode_Daily : GameMode_Bet;
  g.flipMode = c->getFlipMode();
  if (g.mode == GameMode_Daily) {
    g.day = DailyControl::getInstance()->getCurSelYMD();
  } else {
    g.stake = economy->getCurBetInfo().bet;
  }
  g.fresh = session().fresh;
  if (Flips* flips = c->getFlips()) {
    g.passes = flips->getFlipnum();
    g.passesShown = flips->isShown();
  }
  Back* back = Back::getInstance();
  if (Prop* undo = back->getBackBtn()) g.freeUndos = undo->getFreeNum();
  // Before the deal ends the switches are still the last game's: the end of the deal sets them afresh.
  if (!g.fresh) {
    if (auto* finder = dynamic_cast<Notice*>(c->getNotice())) g.hint = finder->getSwitch();
    g.autoFoundation = c->getisautoFoundation();
    g.stuckNotice = c->getNomoreMovesNotice();
  }
  // The table's own clock, when it shows one, is the time played: it starts with the first move.
  GameRecord* record = c->getGameScene() != nullptr ? c->getGameScene()->getRecord() : nullptr;
  // Rounded to thousandths because encode prints three decimals, so the time written is the time
  // held here.
  g.seconds = std::round((record != nullptr ? record->getElapsed() : playedSeconds()) * 1000.0) / 1000.0;
  g.moves = record != nullptr ? record->getMoves() : 0;
  InfoHelper* analytics = InfoHelper::getInstance();
  g.propsUsed = analytics->getPropCounts();

  // The order of this list is the pile numbering that stored rows use: foundations, columns,
  // waste, hand. Changing it would make old rows put cards in the wrong places.
  std::vector<Zone*> zones;
  for (Foundation* f : c->foundations()) zones.push_back(f);
  for (Table* t : c->tables()) zones.push_back(t);
  zones.push_back(c->getWaste());
  zones.push_back(c->getHand());
  std::map<Zone*, int> pileOf;
  for (int p = 0; p < kPiles; ++p) {
    Zone* zone = zones[static_cast<size_t>(p)];
    if (zone == nullptr) continue;
    // Filled while the piles are read, because the undo records below name their source by zone
    // and need it turned into a number.
    pileOf[zone] = p;
    for (Solitaire* card : *zone->getVector()) {
      // A redealt card is turned face down on its flight back; in the stock it counts as turned.
      const bool faceUp = p != kStock && card->getStatus() == FaceUp;
      g.piles[static_cast<size_t>(p)].push_back(Card{card->getIndex(), faceUp});
      if (!card->getSavedZoders().empty() || !card->getSavedIndices().empty()) {
        g.memories.push_back(CardMemory{card->getIndex(), card->getSavedZoders(), card->getSavedIndices()});
      }
    }
  }
  for (const backinfo& info : back->getHistory()) {
    Record r;
    r.type = info.type;
    // A record whose zone is not among the thirteen gets -1.
    auto found = pileOf.find(info.zone);
    r.pile = found != pileOf.end() ? found->second : -1;
    r.flipUnder = info.flipUnder;
    r.flipSelf = info.flipSelf;
    r.isAuto = info.isAuto;
    for (Solitaire* card : info.cards) r.cards.push_back(card->getIndex());
    g.history.push_back(std::move(r));
  }
  return g;
}

// seconds is the time already played, 0 for a new game. Clearing lastWritten makes the next valid
// save write its row, whatever was stored before.
void SavedGame::beginGame(bool fresh, double seconds) {
  Session& s = session();
  s.active = true;
  s.fresh = fresh;
  s.baseSeconds = seconds;
  s.startedAt = gameClock();
  s.lastWritten.clear();
}

// From here capture also reads the switches, and validate applies the rules for a game in play.
void SavedGame::dealEnded() { session().fresh = false; }

bool SavedGame::inGame() { return session().active; }

double SavedGame::playedSeconds() {
  const Session& s = session();
  if (!s.active) return 0;
  // A game resumed with 120 seconds at clock 10 has played 155 at clock 45. The lower limit of 0
  // keeps a clock that reads less than startedAt from taking time away.
  return s.baseSeconds + std::max(0.0, gameClock() - s.startedAt);
}

// Writes when the table has changed since the last row; a difference in time alone writes nothing.
void SavedGame::save() { write(false); }

// The counterpart of save: refreshes the time in the row, and only while the table still matches
// what was last written.
void SavedGame::saveTime() { write(true); }

void SavedGame::write(bool timeOnly) {
  Session& s = session();
  if (!s.active) return;
  Command* c = Command::getInstance();
  // Without a scene and its piles there is no table to capture, and the stored row stays as it is.
  if (c->getGameScene() == nullptr || c->getWaste() == nullptr) return;
  const SavedGame game = capture();
  // A changed table is left to save, and so is the first row of a session, since lastWritten is
  // still empty then.
  if (timeOnly && (s.lastWritten.empty() || withoutTime(game) != s.lastWritten)) return;
  std::string why;
  if (!game.validate(why)) {
    // Never write a row that the next launch would throw away: the last good one stays.
    eng::log("SavedGame: the table is not saved, %s", why.c_str());
    return;
  }
  std::string board = withoutTime(game);
  if (board == s.lastWritten && !timeOnly) return;
  DataManager* data = DataManager::getInstance();
  const std::string row = game.encode();
  // The observer receives both stored texts each time, so the result is passed along although only
  // the row changes.
  notify(row, data->getPendingResult());
  data->setSavedGame(row);
  // Set only after the row was handed over, so a refused table is tried again at the next save.
  s.lastWritten = std::move(board);
}

void SavedGame::discard() {
  // With the session closed, later saves do nothing until beginGame, so the removed row cannot
  // come back.
  session() = Session();
  DataManager* data = DataManager::getInstance();
  notify("", data->getPendingResult());
  data->removeSavedGame();
}

// Replaces the previous observer; passing an empty one turns the notices off.
void SavedGame::setObserver(Observer o) { observer() = std::move(o); }

// False means there is nothing to resume: either no row was stored, or it was unreadable and has
// been discarded, so the next launch does not meet it again.
bool SavedGame::load(SavedGame& out) {
  DataManager* data = DataManager::getInstance();
  const std::string text = data->getSavedGame();
  if (text.empty()) return false;
  std::string why;
  if (decode(text, out, why)) return true;
  eng::log("SavedGame: the saved game is discarded, %s", why.c_str());
  discard();
  return false;
}

// The session closes first, so no save can store the finished game again. Storing the result and
// removing the row share one transaction because the result takes the game's place.
void SavedGame::keepResult(const Result& result) {
  session() = Session();
  DataManager* data = DataManager::getInstance();
  data->transaction([data, &result] {
    notify("", result.encode());
    data->setPendingResult(result.encode());
    data->removeSavedGame();
  });
}

bool SavedGame::loadResult(Result& out) {
  DataManager* data = DataManager::getInstance();
  const std::string text = data->getPendingResult();
  if (text.empty()) return false;
  if (Result::decode(text, out)) return true;
  eng::log("SavedGame: the uncollected result \"%s\" is unreadable and discarded", text.c_str());
  // Only the result goes; a saved game stored beside it stays, and the observer is told so.
  notify(data->getSavedGame(), "");
  data->removePendingResult();
  return false;
}

void SavedGame::resultPaid() {
  DataManager* data = DataManager::getInstance();
  // With no result waiting the call does nothing, so calling it twice is harmless and the observer
  // hears of the payment once.
  if (data->getPendingResult().empty()) return;
  notify(data->getSavedGame(), "");
  data->removePendingResult();
}
