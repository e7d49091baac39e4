#pragma once
// The screen on which one game is played: the table's buttons and the header of its mode (stake and
// winnings, or the daily date), the props, the piles and the cards of the deal handed to the
// controller, and what the controller asks for (banners, the win dialog, the auto-collect unlock).
#include <string>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Types.h"

#include "numManager.h"

class Notice;

class GameScene : public eng::Layer {
 public:
  static constexpr int kPiles = 13;
  // The pile layout's node names, in the order foundations 1-4, columns 1-7, the stock, the drawn cards.
  static const char* const kPileNodes[kPiles];

  static eng::Scene* createScene(int* deal, GameMode mode, const std::string& info, int bet);
  static GameScene* create(int* deal, GameMode mode, const std::string& info, int bet);
  virtual bool init(int* deal, GameMode mode, const std::string& info, int bet);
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
  // What the collect button does when pressed.
  void onCollect();
  // What the leave button does: the leave-game dialog over the table (also the back key's answer at the table).
  void openExitDialog();

  // Creates the thirteen piles at these anchors (order of kPileNodes) and hands them to the controller.
  static void createPiles(const eng::Vec2 anchors[kPiles]);
  // Lays the 52 cards of a deal into the controller's piles as children of `table`.
  static void dealCards(eng::Node* table, const int* deal, int frontSkin, int backSkin);

 protected:
  GameScene();

  eng::Node* solved_ = nullptr;
  Notice* notice_ = nullptr;
  bool isLeft_ = false;
  GameMode mode_ = GameMode_Bet;
  eng::Node* pileNodes_[kPiles] = {};
  eng::Node* uiRoot_ = nullptr;
};
