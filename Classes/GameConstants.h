#pragma once
// The game's shared numbers, each defined once: the game and draw modes, the drawing orders of what lies
// on the table and over it, and the times of card flights and of the pauses between moves. Plain values,
// no engine: the deal generator's tools include it too.
#include <cstdint>

// The kind of the game being played.
enum GameMode : int32_t { GameMode_Bet = 0, GameMode_Daily = 1, GameMode_None = 2 };

// How many cards one tap on the stock draws.
enum FlipMode : int32_t {
  DrawOne = 100,
  DrawThree = 101,
};

// Drawing orders (local z-orders). On the table: piles 1 to 360, cards in flight above them, then the
// table's own buttons and the dialogs over it. Elsewhere: the pages opened over a screen.
namespace zorder {
inline constexpr int kPile[13] = {1, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};  // GameScene's order
constexpr int kDrag = 400;         // cards dragged by the player, the free card flying home
constexpr int kFlight = 800;       // cards moved by a move, an undo or auto-collect
constexpr int kHintGlide = 850;    // the hint's gliding card, above the cards at rest and those in flight
constexpr int kAddFlip = 809;      // the extra-pass button
constexpr int kTableUi = 900;      // the table's buttons and counters
constexpr int kCollect = 901;      // the collect button
constexpr int kTableDialog = 902;  // the first dialog over the table (win, leave-game, results)
constexpr int kUnlock = 903;       // the auto-collect unlock notice
constexpr int kGuide = 860;        // the first-run guide: above the cards, under the table's buttons and dialogs
constexpr int kPurchase = 905;     // a prop purchase dialog
constexpr int kCascade = 905;      // the win cascade
constexpr int kTableStore = 910;   // the store opened from the table, over everything
constexpr int kScreenPage = 100;   // the daily screen and statistics over the home screen, the settings' sub-pages
constexpr int kHomeReward = 110;   // the level-up and bonus dialogs offered over the home screen and its pages
constexpr int kExitNotice = 90;    // the first-exit notice
}  // namespace zorder

// Times in seconds.
namespace timing {
// One card's flight for a move, an undo, a draw or a redeal; automatic moves follow each other this far
// apart, and the touch dispatcher stays off this long after a move.
constexpr float kCardFlight = 0.3f;
constexpr float kCollectFlight = 0.15f;  // one card's flight during auto-collect
constexpr float kDealFlight = 0.08f;     // one row of the deal
// Dialogs pop in: scaled from 0.5 to 1.1, then settle to 1.0.
constexpr float kPopUp = 0.15f;
constexpr float kPopSettle = 0.08f;
// A pressed picture swells to 1.2 in one step and bounces 1.0, 1.1, 1.0 on release, one step each.
constexpr float kPressStep = 0.05f;
// The timed gift, the rewarded video and the store count down in minutes.
constexpr float kRewardTick = 60.0f;
}  // namespace timing
