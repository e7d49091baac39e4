// The saved game's text form: a row written by a real game reads back into the same game and writes the same text;
// rows that are cut short, of another version or that break the board's rules are refused with a reason, and a
// launch over such a row goes home with one log line and forgets the row.
#include <string>
#include <vector>

#include "e2e/GameFixture.h"

#include "Foundation.h"
#include "SavedGame.h"

namespace saves {
namespace {

// A bet game at 500 in draw three, written by the game: redeals, moves, an automatic move, then a free card and
// three undos that took it back again.
const std::string kRow =
    "solitaire 1\n"
    "game 0 101 500 0-00-00 0\n"
    "state 0 1 7 1 1 0 12.500 5 1 0 0 37\n"
    "piles A////U/-bwt/-J-Yhe/-O-H-qz/-g-C-MifaVS/-D-y-u-BNKF/-l-Q-o-G-P-dc//nZjpmTkERWLxXvIrs\n"
    "memory\n"
    "undo 0l0nZa 3i1e 0l0jpt 0l0mTk 0l0ERW 0l0LxX 0l0AvI 0l0rsf 1m0f 0l0FSK 2m1KSFsrIvAXxLWREkTmtpjaZn 0l0nZa "
    "0l0jpt 1m0t 0l0mTk 0l0ERW 0l0LxX 0l0AvI 0l0rsF 0l0SK 2m1KSFsrIvAXxLWREkTmpjaZn 0l0nZa 1m0a 3j1V 0l0jpm 0l0TkE "
    "0l0RWL 0l0xXA 1m4A 0l0vIr 0l0sFS 0l0K 1m0K 1m0S 1m0F\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SavedGameText, ARowReadsBackIntoTheSameGameAndWritesTheSameText) {
  SavedGame game;
  std::string why;
  ASSERT_TRUE(SavedGame::decode(kRow, game, why)) << why;
  EXPECT_EQ(game.encode(), kRow);
  EXPECT_EQ(game.mode, GameMode_Bet);
  EXPECT_EQ(game.stake, 500);
  EXPECT_DOUBLE_EQ(game.seconds, 12.5);
  EXPECT_EQ(game.moves, 37);
  SavedGame older;
  ASSERT_TRUE(SavedGame::decode(replaced(kRow, " 0 0 37\n", " 0 0\n"), older, why)) << why;
  EXPECT_EQ(older.moves, 0) << "a row without the move count";
  EXPECT_EQ(game.freeUndos, 7);
  EXPECT_EQ(game.piles[0].size(), 1u);
  EXPECT_EQ(game.piles[0][0], (SavedGame::Card{1, true}));
  EXPECT_EQ(game.piles[SavedGame::kStock].size(), 0u);
  EXPECT_EQ(game.history.size(), 35u);
  EXPECT_EQ(game.history[1], (SavedGame::Record{BackFromTable, 8, true, false, false, {31}}));
  EXPECT_TRUE(game.history[28].isAuto);

  // Shuffles and free cards leave memories; a daily challenge has its day and no stake.
  game.memories = {{1, {3}, {}}, {30, {}, {12, 40}}};
  game.mode = GameMode_Daily;
  game.stake = 0;
  game.day = YMD{2027, 1, 1};
  SavedGame back;
  ASSERT_TRUE(SavedGame::decode(game.encode(), back, why)) << why;
  EXPECT_EQ(back, game);
  EXPECT_LE(kRow.size(), 4096u);
}

TEST(SavedGameText, DamagedRowsAreRefusedWithTheirReason) {
  const struct {
    const char* what;
    std::string row;
    const char* reason;
  } cases[] = {
      {"empty", "", "cut short"},
      {"truncated", kRow.substr(0, kRow.size() / 2), "cut short"},
      {"truncated at a line", kRow.substr(0, kRow.find("memory")), "lines"},
      {"another version", replaced(kRow, "solitaire 1", "solitaire 2"), "version 2"},
      {"not a row", "hello\n", "no saved game"},
      {"a duplicated card", replaced(kRow, "A////", "U////"), "lies twice"},
      {"a missing card", replaced(kRow, "A////", "////"), "51 cards"},
      {"a face-up stock card", replaced(kRow, "-dc//nZj", "-dc/n/Zj"), "face-up card"},
      {"a foundation not by suit", replaced(kRow, "A////U/", "AU/////"), "built up by suit"},
      {"a face-down column top", replaced(kRow, "/U/", "/-U/"), "face-down top"},
      {"a face-down drawn card", replaced(kRow, "//nZj", "//-nZj"), "face-down card"},
      {"a stake that is no tier", replaced(kRow, "101 500", "101 501"), "no tier"},
      {"too many passes", replaced(kRow, "state 0 1 7", "state 12 1 7"), "state line"},
      {"an undo from the wrong pile", replaced(kRow, "3i1e", "3l1e"), "wrong pile"},
      {"an undo record of no kind", replaced(kRow, "3i1e", "9i1e"), "undo record"},
      {"an unreadable card", replaced(kRow, "/U/", "/?/"), "unreadable card"},
      {"a fresh deal with cards played", replaced(kRow, "0-00-00 0", "0-00-00 1"), "fresh deal"},
      {"a daily challenge without its day", replaced(kRow, "game 0 101 500", "game 1 101 0"), "no day"},
  };
  for (const auto& c : cases) {
    SavedGame game;
    std::string why;
    EXPECT_FALSE(SavedGame::decode(c.row, game, why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

TEST(SavedGameText, AResultReadsBackAndAnythingElseIsNoResult) {
  const SavedGame::Result result{wininfo{GameMode_Bet, 1950, 150, 0}, 52};
  SavedGame::Result back;
  ASSERT_TRUE(SavedGame::Result::decode(result.encode(), back));
  EXPECT_EQ(back.encode(), result.encode());
  EXPECT_EQ(back.record.coin, 1950);
  EXPECT_EQ(back.homeCount, 52);
  for (const char* bad : {"", "result 1 0 1950 150", "result 2 0 1950 150 0 52", "result 1 2 0 0 0 0",
                          "result 1 0 -5 150 0 52", "result 1 0 1950 150 0 53"}) {
    EXPECT_FALSE(SavedGame::Result::decode(bad, back)) << bad;
  }
}

class DamagedSave : public e2e::GameTest {};

TEST_F(DamagedSave, ALaunchOverADamagedRowGoesHomeWithOneLogLineAndForgetsTheRow) {
  const std::string rows[] = {kRow.substr(0, 200), replaced(kRow, "solitaire 1", "solitaire 7"),
                              replaced(kRow, "A////", "U////")};
  for (const std::string& row : rows) {
    DataManager::getInstance()->setSavedGame(row);
    logs.clear();
    restart();
    EXPECT_NE(running<Start>(), nullptr) << row;
    int lines = 0;
    for (const std::string& l : logs) lines += l.find("SavedGame: the saved game is discarded") != std::string::npos;
    EXPECT_EQ(lines, 1) << row;
    EXPECT_EQ(DataManager::getInstance()->getSavedGame(), "");
    EXPECT_EQ(numManager::getInstance()->getcoin_num(), 2000) << "nothing paid, nothing taken";
  }
  // The good row itself comes back as a table.
  DataManager::getInstance()->setSavedGame(kRow);
  restart();
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(Command::getInstance()->getFoundation1()->size(), 1u);
}

}  // namespace
}  // namespace saves
