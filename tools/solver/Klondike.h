#pragma once
// Klondike positions, moves and the plain rules of the game's draw-three daily deal, without the engine.
//
// A position is full information: the solver knows every face-down card. Cards are the game's indices 1..52
// (rank = (index - 1) / 4 + 1, suit = (index - 1) % 4 + 1, suits 1 and 3 one colour, 2 and 4 the other).
// The stock is drawn three at a time; a redeal turns the drawn pile back once the stock is empty, at most twice.
// Any ace may open any empty foundation, so a foundation is named by the suit it holds.
//
// Moves and their text:
//   D       draw from the stock (up to three cards)
//   R       redeal: the stock is empty, the drawn pile is turned back
//   W>F     the drawn pile's top to its foundation         W>k    to column k (1..7)
//   k>F     column k's top to its foundation               k>m:n  the top n cards of column k onto column m
//   Fs>m    the top of the foundation of suit s (1..4) to column m
// A face-down card left on top of a column turns up by itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace klondike {

constexpr int kColumns = 7;
constexpr int kSuits = 4;
constexpr int kCards = 52;
constexpr int kStockCards = 24;
constexpr int kRedeals = 2;  // the free passes of a draw-three game

constexpr int rankOf(int card) { return (card - 1) / 4 + 1; }
constexpr int suitOf(int card) { return (card - 1) % 4 + 1; }
constexpr int colourOf(int card) { return suitOf(card) & 1; }
constexpr int cardOf(int rank, int suit) { return suit + 4 * rank - 4; }
// True when `card` may lie on `below` in a column: one rank lower, the other colour.
constexpr bool fitsOn(int card, int below) {
  return rankOf(below) == rankOf(card) + 1 && colourOf(below) != colourOf(card);
}

struct Column {
  std::vector<int> cards;  // bottom first
  int faceDown = 0;        // cards[0 .. faceDown-1] lie face down
  bool operator==(const Column&) const = default;
};

struct Position {
  std::array<Column, kColumns> columns;
  std::vector<int> stock;                // bottom first: the next draw takes the last three, last first
  std::vector<int> hand;                 // the drawn pile, bottom first: the last card is playable
  std::array<int, kSuits> foundation{};  // the highest rank home per suit (index suit - 1), 0 for none
  int redealsLeft = kRedeals;
  bool operator==(const Position&) const = default;

  // The start of a game from the game's deal array: 24 stock cards bottom first, then columns 1..7 holding
  // 1..7 cards, each column's last card face up. False (and `out` untouched) unless it is 52 distinct cards.
  static bool fromDeal(const int* deal, Position& out);
  int cardsHome() const;
  bool won() const { return cardsHome() == kCards; }
};

// Empty when the position is one the game can hold: every card once, face-up column cards in descending runs of
// alternating colour, foundations and redeals in range. Otherwise what is wrong.
std::string validate(const Position& position);

struct Move {
  enum Kind : uint8_t {
    Draw,
    Redeal,
    WasteToFoundation,
    WasteToColumn,
    ColumnToFoundation,
    ColumnToColumn,
    FoundationToColumn
  };
  Kind kind = Draw;
  int from = 0;   // column 1..7, or the suit 1..4 of FoundationToColumn
  int to = 0;     // column 1..7
  int count = 0;  // ColumnToColumn: cards moved
  bool operator==(const Move&) const = default;
};

std::string toText(const Move& move);
std::string toText(const std::vector<Move>& moves);  // separated by spaces
bool parseMove(const std::string& text, Move& move);
bool parseMoves(const std::string& text, std::vector<Move>& moves);

// The rules themselves, move by move: true and the move carried out when it is legal, else false and nothing
// changes. A column's new top card turns face up.
bool applyMove(Position& position, const Move& move);
bool isLegal(const Position& position, const Move& move);
// Every legal move of the position, in a fixed order.
std::vector<Move> legalMoves(const Position& position);

}  // namespace klondike
