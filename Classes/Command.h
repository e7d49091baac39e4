#pragma once
// The controller of the game on the table: it holds the board, carries out every move with its
// animation and undo record, runs the automatic foundation moves and the final collect, and tells
// when the game is won or stuck. It also forwards app-wide events to the widgets that register.
#include <utility>
#include <vector>

#include "engine/RefVector.h"
#include "engine/Types.h"

#include "CardTypes.h"

class Solitaire;
class Zone;
class Table;
class Foundation;
class Hand;
class Waste;
class Flips;
class GameScene;
class IButton;
class Notice;
class iNotice;
class ads;
class gift;
class Store;
class Video;

namespace eng {
class Node;
}

class Command {
 public:
  static Command* getInstance();

  virtual Table* getTable1();
  virtual void setTable1(Table* t);
  virtual Table* getTable2();
  virtual void setTable2(Table* t);
  virtual Table* getTable3();
  virtual void setTable3(Table* t);
  virtual Table* getTable4();
  virtual void setTable4(Table* t);
  virtual Table* getTable5();
  virtual void setTable5(Table* t);
  virtual Table* getTable6();
  virtual void setTable6(Table* t);
  virtual Table* getTable7();
  virtual void setTable7(Table* t);
  virtual Foundation* getFoundation1();
  virtual void setFoundation1(Foundation* f);
  virtual Foundation* getFoundation2();
  virtual void setFoundation2(Foundation* f);
  virtual Foundation* getFoundation3();
  virtual void setFoundation3(Foundation* f);
  virtual Foundation* getFoundation4();
  virtual void setFoundation4(Foundation* f);
  virtual Hand* getHand();
  virtual void setHand(Hand* h);
  virtual Waste* getWaste();
  virtual void setWaste(Waste* w);
  virtual FlipMode getFlipMode();
  virtual void setFlipMode(FlipMode m);
  virtual Flips* getFlips();
  virtual void setFlips(Flips* f);
  virtual eng::Node* getCollectbtn();
  virtual void setCollectbtn(eng::Node* b);
  virtual IButton* getAddFlipBtn();
  virtual void setAddFlipBtn(IButton* b);
  virtual GameScene* getGameScene();
  virtual void setGameScene(GameScene* s);
  virtual bool getisautoFoundation();
  virtual void setisautoFoundation(bool on);
  virtual ads* getADS();
  virtual void setADS(ads* a);
  void setGift(gift* g) { gift_ = g; }
  void setStore(Store* s) { store_ = s; }
  void setVideo(Video* v) { video_ = v; }
  gift* getGift() const { return gift_; }
  Store* getStore() const { return store_; }
  Video* getVideo() const { return video_; }
  iNotice* getNotice() { return notice_; }
  bool getNomoreMovesNotice() const { return nomoreMovesNotice_; }

  // The thirteen piles in a fixed order: columns 1-7, foundations 1-4, the drawn cards, the stock.
  std::vector<Table*> tables();
  std::vector<Foundation*> foundations();

  // Cards.
  static SolitaireID calculateToID(int index);
  static int calculateToIndex(SolitaireID id);
  static int calculateToFoundation(int index);
  static std::pair<int, int> calculateToTable(int index);

  // Move rules.
  std::vector<Foundation*> canGoFoundation(int index);
  std::vector<Table*> canGoTable(int index);
  Foundation* canGoFoundation_2(int index);
  bool canGoFoundation(Solitaire* card);
  int calculateForFoundation(Foundation* f);
  eng::Rect getDropRect(Zone* pile);

  // Moves and what follows them.
  void moveTo(Solitaire* card, Zone* dest, bool isAuto);
  void backTo(Solitaire* card);
  void update(bool autoStep);
  void autoFoundation();
  bool canWin();
  void checkNomoreMoves();
  void updatenotice();
  bool check_a();
  bool check_b();
  bool check_b(Table* table);

  // The final collect of a game whose cards all lie open.
  bool canCollect(bool now);
  void redayCollect();
  void setCollectBtnNotVisible();
  void Collect();
  bool canCollectToFoundation(Zone* pile);
  void CollectToFoundation(Solitaire* card, Foundation* f);
  bool checkStatusisBack(Table* table);

  // The deal, the stock and the shuffle prop.
  void Gameinited(Notice* notice);
  // A saved game is back on the table: no deal; the hint, the automatic moves and the stuck notice as they were.
  void Gameresumed(Notice* notice, bool hint, bool autoFoundation, bool stuckNotice);
  void initSolitaire();
  void moveSolitaire(std::vector<std::vector<Solitaire*>> rows, std::vector<Solitaire*> toFlip);
  void flipToFront(std::vector<Solitaire*> cards);
  void deal(Solitaire* top);
  void reDeal();
  // Whether a redeal would change anything: drawn cards lie ready to go back to the stock.
  bool canRedeal();
  void more_flip();
  bool shuffle();
  // Whether the shuffle would change anything: some card of the stock or the columns lies face down.
  bool canShuffle();
  bool getShuffleVector();
  void getShuffleVector(std::vector<Solitaire*>& cards, Zone* zone);
  void readyToSheffle(std::vector<Solitaire*>& cards);

  // Whole-board services: the free-card prop, the handedness re-layout and the card skins.
  int free_card();
  // Whether the free card has a card to fly: some foundation is still short of its king.
  bool canFreeCard();
  int getMinIndexForFoundation();
  bool readyToFree(int index, Foundation* f, bool anyAce);
  bool findMinSolitaire(Zone* pile, int index, Foundation* f, bool anyAce);
  void free(Solitaire* card, Foundation* f);
  void TableAndWastefree(Solitaire* card, Foundation* f, bool fromTable);
  void Handfree(Solitaire* card, Foundation* f);
  void changHandMode();
  void changHandMode(Zone* pile);
  void changHandMode_Hand(Zone* hand);
  bool anyCardMoving();
  void updateBackSkin(int n);
  void updateFrontSkin(int n);
  void updateBackSkin(eng::RefVector<Solitaire>* cards, int n);
  void updateFrontSkin(eng::RefVector<Solitaire>* cards, int n);

  void destory();

  // App-wide events for the widgets that registered.
  void saveData();
  void updateData();
  void updateVideo();
  void refreshAds();
  void videoShowEnd(int amount);

 protected:
  Command() = default;
  virtual ~Command() = default;

 private:
  bool addFlipBtnVisible();
  void hideAddFlipBtn();
  void setTouchLocked(bool locked);
  bool collectPossible();
  static bool isFoundation(Zone* pile);
  // Every pile in the order the skin changes walk them: drawn cards, stock, foundations, columns.
  std::vector<Zone*> skinOrder();

  Table* Table1_ = nullptr;
  Table* Table2_ = nullptr;
  Table* Table3_ = nullptr;
  Table* Table4_ = nullptr;
  Table* Table5_ = nullptr;
  Table* Table6_ = nullptr;
  Table* Table7_ = nullptr;
  Foundation* Foundation1_ = nullptr;
  Foundation* Foundation2_ = nullptr;
  Foundation* Foundation3_ = nullptr;
  Foundation* Foundation4_ = nullptr;
  Hand* Hand_ = nullptr;
  Waste* Waste_ = nullptr;
  FlipMode FlipMode_ = DrawThree;
  Flips* Flips_ = nullptr;
  eng::Node* Collectbtn_ = nullptr;
  IButton* AddFlipBtn_ = nullptr;
  GameScene* GameScene_ = nullptr;
  bool isautoFoundation_ = false;
  ads* ADS_ = nullptr;
  bool nomoreMovesNotice_ = true;  // the stuck notice may still be shown in this game
  gift* gift_ = nullptr;
  Store* store_ = nullptr;
  Video* video_ = nullptr;
  iNotice* notice_ = nullptr;
};
