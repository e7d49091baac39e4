#pragma once
// A game in progress as it lies on the table, kept in the store so that a closed or killed app returns to it:
// the mode and stake, every pile's cards with their faces, the pass counter, the free undos, the undo history,
// the hint and automatic-move switches, the props used and the time played. Written as one row after every
// settled action, read back and checked on launch. The row's text form is described in SavedGame.md.
//
// Beside it lives the result of a game that has been decided but not yet collected (the win dialog is open):
// it survives a kill too, so the relaunch offers it again and it is paid exactly once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CardTypes.h"
#include "DateUtils.h"
#include "backinfo.h"
#include "numManager.h"

class SavedGame {
 public:
  static constexpr int kVersion = 1;
  static constexpr int kPiles = 13;  // foundations 1-4, columns 1-7, the stock, the drawn cards
  static constexpr int kStock = 11;
  static constexpr int kHand = 12;

  struct Card {
    int index = 0;  // 1-52, the card's identity now
    bool faceUp = false;
    bool operator==(const Card&) const = default;
  };
  // What a card remembers for undo: the places it left for a foundation (free card) and the identities it had
  // before each shuffle, oldest first.
  struct CardMemory {
    int index = 0;
    std::vector<int> places;
    std::vector<int> identities;
    bool operator==(const CardMemory&) const = default;
  };
  struct Record {
    backType type = BackDraw;
    int pile = 0;  // where the cards came from, 0-12 in the pile order above
    bool flipUnder = false;
    bool flipSelf = false;
    bool isAuto = false;
    std::vector<int> cards;  // the moved cards by their identity at the time of the save
    bool operator==(const Record&) const = default;
  };

  GameMode mode = GameMode_Bet;
  FlipMode flipMode = DrawThree;
  int stake = 0;  // 0 in a daily challenge
  YMD day;        // the challenge's day; 0-0-0 in a bet game
  // The cards are laid out but not yet dealt: a relaunch deals them again (the stake is not taken twice).
  bool fresh = false;
  int passes = 0;            // redeals left on the pass counter
  bool passesShown = false;  // the pass counter answers taps (the stock is empty)
  int freeUndos = 0;
  bool hint = false;               // the hint finder is switched on
  bool autoFoundation = false;     // automatic foundation moves are on in this game
  bool stuckNotice = true;         // the no-more-moves notice may still be shown
  double seconds = 0;              // time played
  int moves = 0;                   // draws, redeals, the player's moves and undo steps so far
  std::array<int, 4> propsUsed{};  // undo, free card, shuffle, extra pass (for the end-of-game report)
  std::array<std::vector<Card>, kPiles> piles;
  std::vector<CardMemory> memories;  // only the cards that remember something
  std::vector<Record> history;       // oldest first

  bool operator==(const SavedGame&) const = default;

  std::string encode() const;
  // Parses and checks a row: false, with the reason, for a text that does not parse, another version or a table
  // that breaks the board's rules (52 distinct cards, legal piles, a history that names existing piles).
  static bool decode(const std::string& text, SavedGame& out, std::string& why);
  bool validate(std::string& why) const;

  // The deal order of a fresh game: the stock bottom first, then columns 1 to 7.
  std::vector<int> dealOrder() const;

  // ---- the running game -------------------------------------------------------------------------------------
  // The table the controller holds now.
  static SavedGame capture();
  // A game starts on the table: `fresh` until its deal has ended; `seconds` already played before a resume.
  static void beginGame(bool fresh, double seconds);
  static void dealEnded();
  // Writes the running table when it differs from the last row written; nothing once the game has ended.
  static void save();
  // The app goes to the background, where it may be ended without notice: the time played since the last
  // action is kept too, unless an action is still under way (it saves itself as it settles).
  static void saveTime();
  // The game is over without a result to keep (left, restarted): the row goes.
  static void discard();
  static bool inGame();
  static double playedSeconds();

  // Reads the stored row: false when there is none, or (with one log line, and the row removed) when it is
  // unusable.
  static bool load(SavedGame& out);

  // ---- a decided result ---------------------------------------------------------------------------------------
  struct Result {
    wininfo record;
    int homeCount = 0;  // cards on the foundations: the bet form's title depends on it
    std::string encode() const;
    static bool decode(const std::string& text, Result& out);
  };
  // The game is decided: the result is kept and the table row removed, in one transaction.
  static void keepResult(const Result& result);
  static bool loadResult(Result& out);
  // The result has been paid (call inside the payout's transaction).
  static void resultPaid();

  // Told of every change of the two rows just before it is written, with both rows as the store holds them once
  // it is committed ("" for none). The desktop program's scripted play keeps a journal with it.
  using Observer = std::function<void(const std::string& row, const std::string& result)>;
  static void setObserver(Observer observer);

 private:
  static void write(bool timeOnly);
};
