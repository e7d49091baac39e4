#pragma once
// The screen on which one game is played: the table's buttons and the header of its mode (stake and
// winnings, or the daily date), the props, the piles and the cards of the deal handed to the
// controller, and what the controller asks for (banners, the win dialog, the auto-collect unlock).
#include <string>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Types.h"

#include "numManager.h"

class GameRecord;
class Notice;
class Zone;
class SavedGame;

class GameScene : public eng::Layer {
 public:
  static constexpr int kPiles = 13;
  // The pile layout's node names, in the order foundations 1-4, columns 1-7, the stock, the drawn cards.
  static const char* const kPileNodes[kPiles];

  static eng::Scene* createScene(int* deal, GameMode mode, const std::string& info, int bet);
  static GameScene* create(int* deal, GameMode mode, const std::string& info, int bet);
  virtual bool init(int* deal, GameMode mode, const std::string& info, int bet);
  // The game in progress of an earlier run, back on the table as it was: no deal, no stake, no start report.
  // A saved game that was laid out but not yet dealt is dealt again.
  static eng::Scene* createScene(const SavedGame& saved);
  static GameScene* create(const SavedGame& saved);
  virtual bool init(const SavedGame& saved);
  ~GameScene() override;

  virtual void initUI();
  virtual void initModeUI(int bet);
  virtual void initProp();
  virtual void initSolitaire(int* deal);
  virtual void initnotice();

  virtual void showSolved();
  virtual void showNomoreMoves();
  virtual void win();
  virtual void canUnlockAtoCollect();
  virtual void changeHandMode();
  // At the end of the deal of the player's first game: the three-step guide, until dismissed.
  void showGuide();
  // A resized window: the layouts follow (the base), then the felt, the piles and their cards.
  void visibleSizeChanged(eng::Size from, eng::Size to) override;
  // What the collect button does when pressed.
  void onCollect();
  // What the leave button does: the leave-game dialog over the table (also the back key's answer at the table).
  void openExitDialog();

  // The time and moves of this game; a draw, a redeal, a move of the player's and an undo step count.
  GameRecord* getRecord() const { return record_; }
  void countMove(bool draw = false);
  // Counts the game in the player's statistics, once: won, or given up through the leave-game dialog.
  void recordResult(bool won);

  // Creates the thirteen piles at these anchors (order of kPileNodes) and hands them to the controller.
  static void createPiles(const eng::Vec2 anchors[kPiles]);
  // The controller's thirteen piles in the order of kPileNodes.
  static void pilesInOrder(Zone* out[kPiles]);

  // The cards lie in a table node scaled to fit the width: on a narrow screen the seven columns keep gutters
  // between them and at the edges; the top row stays where the layout has it. A pile's anchor is its layout
  // position, in the table node's space.
  struct TableFit {
    float scale = 1;
    eng::Vec2 pivot;  // a point that stays where it is: the middle of the top row's top edge
    eng::Vec2 toScreen(eng::Vec2 p) const { return pivot + (p - pivot) * scale; }
  };
  static TableFit fitTable(const eng::Vec2 layout[kPiles], eng::Size visible);
  // A landscape screen: the foundations stacked beside the columns on their side, the stock and the drawn
  // cards on the other, the columns on the top row.
  static bool isWide(eng::Size visible);
  static void arrangeWide(eng::Vec2 piles[kPiles]);
  // Places the pile nodes of a loaded pile layout (their slots) where the fit puts the piles, at its scale.
  static void placePileNodes(eng::Node* const nodes[kPiles], const eng::Vec2 layout[kPiles], const TableFit& fit);
  // Places the pile nodes of a pile layout laid out at `visible` as a table at that size has them (the restart
  // scene's empty table looks like the table that follows it).
  static void fitPileLayout(eng::Node* root, eng::Size visible);
  // The node the cards and the pass counter lie in.
  eng::Node* getCardTable() const { return cardTable_; }
  // Lays the 52 cards of a deal into the controller's piles as children of `table`.
  static void dealCards(eng::Node* table, const int* deal, int frontSkin, int backSkin);
  // Lays the cards of a saved game into the controller's piles at rest, with their faces, what they remember
  // for undo, and the undo history that names them.
  static void layCards(eng::Node* table, const SavedGame& saved, int frontSkin, int backSkin);

 protected:
  GameScene();
  // The mode's music, the economy's mode and the table's buttons, header and props.
  void initTable(GameMode mode, int bet);
  // The pile layout and the pass counter; the anchors of the thirteen piles in the order of kPileNodes.
  void initPileLayout(eng::Vec2 anchors[kPiles], const SavedGame* saved);

  eng::Node* solved_ = nullptr;
  Notice* notice_ = nullptr;
  bool isLeft_ = false;
  GameMode mode_ = GameMode_Bet;
  eng::Node* pileNodes_[kPiles] = {};
  eng::Node* uiRoot_ = nullptr;

  eng::Node* felt_ = nullptr;
  eng::Node* cardTable_ = nullptr;
  eng::Vec2 layoutRaw_[kPiles];  // where the pile layout puts each pile, in the layer's space
  eng::Vec2 layoutPos_[kPiles];  // ... and where the table has it (the same, or arranged for a wide screen)
  TableFit fit_;

 private:
  // Reads the pile layout's positions of a loaded layout into layoutPos_.
  void readLayoutPositions(eng::Node* root);
  // Fits the table to the visible size: the card table's transform and the pile nodes.
  void applyFit(eng::Size visible);
  // Moves every pile (and its cards) to where its layout node now is; waits for cards in flight to land.
  void followPileNodes();
  // A daily game's bar has no hint button: the three props share the bar evenly.
  void spreadFooter();
  void initRecord();
  void showWinDialog();
  void celebrateWhenLanded();

  GameRecord* record_ = nullptr;
  bool resultRecorded_ = false;
  bool celebrating_ = false;  // the cascade runs; the win dialog follows it
};
