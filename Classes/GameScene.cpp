/*
 * Builds the table for one game and runs what happens around the cards: buttons, layout, banners,
 * the win and the record of the result. A game comes either from a deal or from a SavedGame; both
 * ways share initTable, initPileLayout and createPiles, and end by handing a Notice to Command.
 * The piles are reached through Command, which also knows which scene is in charge. Pile places
 * run from the layout file through layoutRaw_ and applyFit to layoutPos_, in the card table's
 * unscaled coordinates. A win goes through win, celebrateWhenLanded and the cascade to
 * showWinDialog.
 */
#include "GameScene.h"

#include <algorithm>

#include <cstdio>
#include <map>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Back.h"
#include "Command.h"
#include "DailyControl.h"
#include "DateUtils.h"
#include "DataManager.h"
#include "Flips.h"
#include "GameRecord.h"
#include "Foundation.h"
#include "Hand.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "Notice.h"
#include "Prop.h"
#include "SDKManager.h"
#include "SavedGame.h"
#include "Statistics.h"
#include "Solitaire.h"
#include "Store.h"
#include "Table.h"
#include "Waste.h"
#include "WinCascade.h"
#include "exit.h"
#include "exit_notice.h"
#include "guide.h"
#include "setting.h"
#include "unlockAutoCollect.h"
#include "win.h"
#include "GameConstants.h"

namespace {
// Seconds between two looks at whether the last cards have landed.
constexpr float kLandingPoll = 0.05f;
// A fixed seed, so the cascade gets the same one after each win.
constexpr unsigned kCascadeSeed = 52;
constexpr int kUnlockLevel = 4;
constexpr float kSolvedSeconds = 5.0f;
constexpr float kNoMovesSeconds = 2.0f;
constexpr float kCardWidth = 92, kCardHeight = 126;  // the card pictures, in design units
// The landscape table: from this shape of screen on, foundations and stock stand beside the columns.
constexpr float kWideShape = 1.25f;
constexpr float kWideSide = 160;      // from the outer column to the foundations and to the stock
constexpr float kWideRowGap = 14;     // between the stacked foundations
constexpr float kFanRoom = 70;        // the drawn cards' fan, to the right of their pile
constexpr float kLongestColumn = 18;  // cards lying on a column's first: six face down and a king-to-ace run
constexpr float kBottomBar = 132;     // the props' bar at the bottom of the table
constexpr float kLargestScale = 1.4f;

// Gives null, with the same log line, for a null root, a missing name or a node of another type.
// Callers can therefore search a layout that failed to load and skip what they do not get.
template <class T>
T* findIn(eng::Node* root, const char* name) {
  auto* node = root != nullptr ? dynamic_cast<T*>(root->findChild(name)) : nullptr;
  if (node == nullptr) eng::log("GameScene: the table layout has no usable node \"%s\"", name);
  return node;
}

}  // namespace

// The index of a name here is the pile's index throughout: createPiles, pilesInOrder, the anchors,
// the saved piles and zorder::kPile follow the same order, so a change must be made in all of
// them. "waste" names the stock and "hand" the drawn cards.
const char* const GameScene::kPileNodes[GameScene::kPiles] = {
    "foun1", "foun2", "foun3", "foun4", "tab1", "tab2", "tab3", "tab4", "tab5", "tab6", "tab7", "waste", "hand"};

GameScene::GameScene() {
  isLeft_ = DataManager::getInstance()->getisLeft();
  Command* command = Command::getInstance();
  // A table built while another still holds the controller takes the game over: the old game's end is
  // reported and its piles go now, before this game starts its own bookkeeping; the old scene, destroyed
  // later, leaves the new game alone.
  if (command->getGameScene() != nullptr) {
    InfoHelper::getInstance()->GameEnd();
    command->destory();
  }
  // Registered here rather than in init, so a scene whose init fails and is deleted by create
  // takes itself out again in the destructor.
  command->setGameScene(this);
  SDKManager::getInstance()->disenableKeyback();
}

GameScene::~GameScene() {
  Command* command = Command::getInstance();
  // A newer table has reported this game's end already and owns the music, the economy's game, the
  // analytics of its game and the piles.
  if (command->getGameScene() != this) return;
  InfoHelper::getInstance()->GameEnd();
  AudioEngine::getInstance()->stopMusic();
  numManager::getInstance()->GameSceneEnd();
  command->setGameScene(nullptr);
  command->destory();
}

// The deal must hold 52 card numbers, since dealCards reads that many. They are read before this
// returns, so a temporary array will do, as the saved-game overload passes one.
eng::Scene* GameScene::createScene(int* deal, GameMode mode, const std::string& info, int bet) {
  eng::Scene* scene = eng::Scene::create();
  GameScene* layer = create(deal, mode, info, bet);
  if (scene == nullptr || layer == nullptr) return nullptr;
  scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create(int* deal, GameMode mode, const std::string& info, int bet) {
  auto* layer = new GameScene();
  if (layer->init(deal, mode, info, bet)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

// The info text is used for a daily game only, where it goes to the analytics; a daily game is
// reported with a stake of 0.
bool GameScene::init(int* deal, GameMode mode, const std::string& info, int bet) {
  if (!eng::Layer::init()) return false;
  InfoHelper* analytics = InfoHelper::getInstance();
  if (mode == GameMode_Daily) {
    analytics->Daily_Enter(info);
    analytics->GameStart(GameMode_Daily, 0);
  } else {
    analytics->Bet_play(bet);
    analytics->GameStart(GameMode_Bet, bet);
  }
  // The table's parts come before the cards: a deal needs the piles, and the piles need the
  // layout.
  initTable(mode, bet);
  initSolitaire(deal);
  // Kept before the deal starts: a game killed while it is dealt is dealt again, its stake not taken twice.
  SavedGame::beginGame(true, 0);
  SavedGame::save();
  initnotice();
  return true;
}

// The order matters. mode_ is read by initUI and initModeUI, and the root that initUI loads is
// searched by initModeUI and initProp afterwards.
void GameScene::initTable(GameMode mode, int bet) {
  mode_ = mode;
  if (mode == GameMode_Daily) {
    AudioEngine::getInstance()->enterDaily();
  } else {
    AudioEngine::getInstance()->enterBet();
  }
  numManager::getInstance()->setGameMode(mode);
  InfoHelper::getInstance()->setUserInfo();
  initUI();
  initModeUI(bet);
  initRecord();
  initProp();
}

eng::Scene* GameScene::createScene(const SavedGame& saved) {
  if (saved.fresh) {
    // Laid out but never dealt: dealt again as it was, without taking the stake again.
    std::vector<int> deal = saved.dealOrder();
    // The day and the draw mode are set before the scene is built, because initModeUI shows the
    // chosen day and initPileLayout creates the pass counter for the current draw mode.
    if (saved.mode == GameMode_Daily) DailyControl::getInstance()->selectDay(saved.day);
    Command::getInstance()->setFlipMode(saved.flipMode);
    const std::string info = saved.mode == GameMode_Daily ? DateUtils::getInstance()->YMD_tostr(saved.day) : "resumed";
    return createScene(deal.data(), saved.mode, info, saved.stake);
  }
  eng::Scene* scene = eng::Scene::create();
  GameScene* layer = create(saved);
  if (scene == nullptr || layer == nullptr) return nullptr;
  scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create(const SavedGame& saved) {
  auto* layer = new GameScene();
  if (layer->init(saved)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool GameScene::init(const SavedGame& saved) {
  if (!eng::Layer::init()) return false;
  InfoHelper* analytics = InfoHelper::getInstance();
  // The game goes on: its start was reported when it was dealt, its props count on.
  analytics->GameStart(saved.mode, saved.stake);
  analytics->setPropCounts(saved.propsUsed);
  // The same order as for a new deal: day and draw mode first, since the table's texts and the
  // pass counter are made from them.
  if (saved.mode == GameMode_Daily) DailyControl::getInstance()->selectDay(saved.day);
  Command* command = Command::getInstance();
  command->setFlipMode(saved.flipMode);
  initTable(saved.mode, saved.stake);
  eng::Vec2 anchors[kPiles];
  initPileLayout(anchors, &saved);
  createPiles(anchors);
  DataManager* store = DataManager::getInstance();
  layCards(cardTable_, saved, store->getCardFront(), store->getCardBack());
  // Done after layCards, which has refilled the undo history by now; asked earlier, the history
  // size would not include the saved steps.
  if (Prop* undo = Back::getInstance()->getBackBtn()) {
    undo->setFreeNum(saved.freeUndos);
    undo->setEnable(Back::getInstance()->getBackVecSize() > 0);
  }
  // Counts the cards already on the foundations, so that the earnings resume from them: piles of
  // 5, 3, 0 and 0 cards give 8.
  int home = 0;
  for (Foundation* f : command->foundations()) home += static_cast<int>(f->size());
  numManager::getInstance()->resumeEarnings(home);
  SavedGame::beginGame(false, saved.seconds);
  if (record_ != nullptr) record_->restore(static_cast<float>(saved.seconds), saved.moves);
  notice_ = new Notice();
  command->Gameresumed(notice_, saved.hint, saved.autoFoundation, saved.stuckNotice);
  return true;
}

// Each control is optional: a node the layout lacks is logged by findIn and its block skipped, so
// the game stays playable with the rest.
void GameScene::initUI() {
  uiRoot_ = eng::LayoutLoader::load("UI/Game_ui.lyt", eng::Director::getInstance()->getVisibleSize());
  if (uiRoot_ == nullptr) {
    eng::log("GameScene: table UI missing; playing without its buttons");
    return;
  }
  addChild(uiRoot_, zorder::kTableUi);
  Command* command = Command::getInstance();
  AudioEngine* sound = AudioEngine::getInstance();

  if (auto* hint = findIn<eng::ui::Widget>(uiRoot_, "notice")) {
    if (mode_ == GameMode_Daily) {
      // Hidden, not removed, because spreadFooter still measures the bar by the hint's position.
      hint->setVisible(false);
      spreadFooter();
    }
    // The button's brightness is the switch's state: the click handler reads it, flips it and
    // stores the result.
    hint->setBright(DataManager::getInstance()->getisAutoHint());
    hint->addClickEventListener([this, hint, sound](eng::Ref*) {
      sound->button_ok();
      const bool on = !hint->isBright();
      hint->setBright(on);
      // notice_ is created after the buttons, so it may still be null here; the choice is stored
      // either way.
      if (notice_ != nullptr) {
        notice_->setSwitch(on);
        if (on)
          notice_->startNotice();
        else
          notice_->stopNotice();
      }
      DataManager::getInstance()->setisAutoHint(on);
    });
  }
  if (auto* settings = findIn<eng::ui::Widget>(uiRoot_, "setting")) {
    settings->addClickEventListener([this, sound](eng::Ref*) {
      sound->button_ok();
      // Worked out at the click, so an unlock during this game shows up the next time the settings
      // open.
      const bool withAutoCollect = DataManager::getInstance()->getUnlockAutoCollect() && mode_ != GameMode_Daily;
      if (setting* dialog = setting::create(withAutoCollect)) uiRoot_->addChild(dialog, zorder::kTableDialog);
    });
  }
  if (auto* leave = findIn<eng::ui::Widget>(uiRoot_, "exit")) {
    leave->addClickEventListener([this](eng::Ref*) { openExitDialog(); });
  }
  if (auto* collect = findIn<eng::ui::Widget>(uiRoot_, "Collect")) {
    collect->setLocalZOrder(zorder::kCollect);
    command->setCollectbtn(collect);
    collect->addClickEventListener([this](eng::Ref*) { onCollect(); });
  }
  if (eng::Node* addFlip = findIn<eng::Node>(uiRoot_, "add_flip")) {
    addFlip->setLocalZOrder(zorder::kTableUi);
    if (IButton* button = IButton::create(addFlip)) {
      addChild(button, zorder::kAddFlip);
      // Stays out of sight until Command, which is given the button below, brings it up.
      button->hide();
      button->addClickEvent([this, addFlip] {
        // Nothing drawn to turn back (the button outlived its dead end): no pass is sold.
        if (!Prop::canAct(prop_moreflip)) {
          Prop::refuse(addFlip);
          return;
        }
        numManager* economy = numManager::getInstance();
        bool paid = false;
        // The diamonds and the redeal they buy are kept together.
        DataManager::getInstance()->transaction([economy, &paid] {
          // The result leaves the lambda through paid. A refused payment returns before anything
          // is reported or redealt, so the group then holds no extra pass.
          paid = economy->loseDiamon(economy->getAddflipPrice());
          if (!paid) return;
          InfoHelper::getInstance()->flipBuy();
          Command::getInstance()->more_flip();
        });
        // Sound and store wait until the transaction is over, so that the group covers the payment
        // and the redeal alone.
        if (paid) {
          AudioEngine::getInstance()->button_prop();
        } else if (Store* store = Store::create()) {
          addChild(store, zorder::kTableStore);
        }
      });
      command->setAddFlipBtn(button);
    }
  }
  solved_ = findIn<eng::Node>(uiRoot_, "solved");
}

void GameScene::openExitDialog() {
  if (uiRoot_ == nullptr) return;
  AudioEngine::getInstance()->button_ok();
  if (auto* dialog = exit::create()) uiRoot_->addChild(dialog, zorder::kTableDialog);
}

void GameScene::onCollect() {
  AudioEngine::getInstance()->button_ok();
  Command* command = Command::getInstance();
  // Hidden at once, so a second tap cannot start another collect.
  if (eng::Node* button = command->getCollectbtn()) button->setVisible(false);
  // Locked first: the last collected card unlocks the table again.
  eng::Director::getInstance()->getTouchDispatcher()->setEnabled(false);
  command->Collect();
}

// A daily table shows its date, any other table its stake and winnings. The background does not
// depend on the layout, so it is there even when the buttons are missing.
void GameScene::initModeUI(int bet) {
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  numManager* economy = numManager::getInstance();
  const bool daily = mode_ == GameMode_Daily;
  if (eng::Sprite* felt = eng::Sprite::createWithSpriteFrameName(daily ? "8-beijing.png" : "8-beijing2.png")) {
    felt->setPosition(visible.width / 2, visible.height / 2);
    addChild(felt, 0);
    // Kept so that visibleSizeChanged can centre it again.
    felt_ = felt;
  }
  if (daily) {
    economy->setGameMode(GameMode_Daily);
    eng::Node* dateImage = findIn<eng::Node>(uiRoot_, "date_image");
    if (dateImage == nullptr) return;
    dateImage->setVisible(true);
    if (eng::Node* dateText = findIn<eng::Node>(dateImage, "date_text")) {
      numManager::setNodeText(dateText,
                              DateUtils::getInstance()->YMD_toDisplay(DailyControl::getInstance()->getCurSelYMD()));
      dateText->setVisible(true);
    }
    return;
  }
  economy->setGameMode(GameMode_Bet);
  economy->setBetNum(bet);
  if (eng::Node* betImage = findIn<eng::Node>(uiRoot_, "bet_image")) {
    numManager::setNodeText(findIn<eng::Node>(betImage, "bet_num_text"), numManager::format_thousands_separator(bet));
    betImage->setVisible(true);
  }
  if (eng::Node* winImage = findIn<eng::Node>(uiRoot_, "win_image")) {
    winImage->setVisible(true);
    economy->setwin_lable(findIn<eng::Node>(winImage, "win_num_text"));
  }
}

void GameScene::initProp() {
  const std::pair<const char*, prop_purchase_type> props[] = {
      {"freecard", prop_freecard}, {"shuffle", prop_shuffle}, {"revoke", prop_undo}};
  for (const auto& [name, type] : props) {
    Prop* prop = Prop::create(findIn<eng::Node>(uiRoot_, name), type);
    // A prop that could not be made is left out and the others still work.
    if (prop == nullptr) continue;
    addChild(prop);
    // Undo is handed to Back, where the resuming init finds it to set its free uses and whether it
    // is enabled.
    if (type == prop_undo) Back::getInstance()->setBackBtn(prop);
  }
}

// Each pile gets the anchor and the first drawing order of its index: the fourth column has index
// 7 and starts at 210. Command receives the piles and must have them before cards are dealt or
// laid.
void GameScene::createPiles(const eng::Vec2 anchors[kPiles]) {
  Command* c = Command::getInstance();
  c->setFoundation1(new Foundation(anchors[0], zorder::kPile[0]));
  c->setFoundation2(new Foundation(anchors[1], zorder::kPile[1]));
  c->setFoundation3(new Foundation(anchors[2], zorder::kPile[2]));
  c->setFoundation4(new Foundation(anchors[3], zorder::kPile[3]));
  c->setTable1(new Table(anchors[4], zorder::kPile[4]));
  c->setTable2(new Table(anchors[5], zorder::kPile[5]));
  c->setTable3(new Table(anchors[6], zorder::kPile[6]));
  c->setTable4(new Table(anchors[7], zorder::kPile[7]));
  c->setTable5(new Table(anchors[8], zorder::kPile[8]));
  c->setTable6(new Table(anchors[9], zorder::kPile[9]));
  c->setTable7(new Table(anchors[10], zorder::kPile[10]));
  c->setWaste(new Waste(anchors[11], zorder::kPile[11]));
  c->setHand(new Hand(anchors[12], zorder::kPile[12]));
}

// Puts each card both under the table node, which draws it, and into its pile's list, which the
// game works with. The piles from createPiles must be empty when this runs.
void GameScene::dealCards(eng::Node* table, const int* deal, int frontSkin, int backSkin) {
  Command* c = Command::getInstance();
  std::vector<Table*> columns = c->tables();
  Waste* stock = c->getWaste();
  // The stock takes the first 24 cards, then column k takes k cards, bottom first.
  for (int i = 0; i < 52; ++i) {
    Zone* pile = stock;
    int zoder = i;
    if (i >= 24) {
      // Finds the column by taking off 1, 2, 3 and so on cards. For i = 30 the offset is 6, which
      // shrinks to 5, 3 and 0 while the column rises to 3: the first card of the fourth column.
      // The 28 cards from 24 to 51 fill the seven columns exactly.
      int offset = i - 24;
      int column = 0;
      while (offset > column) {
        offset -= column + 1;
        ++column;
      }
      pile = columns[static_cast<size_t>(column)];
      zoder = offset;
    }
    Solitaire* card = Solitaire::create(deal[i], pile, zoder, frontSkin, backSkin);
    if (card == nullptr) {
      eng::log("GameScene: card %d could not be created", deal[i]);
      continue;
    }
    table->addChild(card);
    pile->getVector()->pushBack(card);
  }
  if (Solitaire* top = stock->top()) top->setTouEnabled(true);
  // The deal animation flies every column card out of the stock to its place.
  for (Table* column : columns) {
    for (Solitaire* card : *column->getVector()) card->setPosition(stock->getZone());
  }
}

void GameScene::initSolitaire(int* deal) {
  eng::Vec2 anchors[kPiles];
  initPileLayout(anchors, nullptr);
  createPiles(anchors);
  DataManager* store = DataManager::getInstance();
  dealCards(cardTable_, deal, store->getCardFront(), store->getCardBack());
}

// A screen of 1024 by 768 counts as wide, since 768 * 1.25 is 960; one of 640 by 960 does not.
bool GameScene::isWide(eng::Size visible) { return visible.width >= visible.height * kWideShape; }

// Rewrites the places in the array it is given. Row, column edges and the foundations' side are
// taken first, as the later lines overwrite the values they come from. The outer columns go
// through min and max, so a layout numbered from right to left works too.
void GameScene::arrangeWide(eng::Vec2 piles[kPiles]) {
  // 0-3 foundations, 4-10 columns, 11 the stock, 12 the drawn cards (the order of kPileNodes).
  const float row = piles[0].y;
  const float first = std::min(piles[4].x, piles[10].x), last = std::max(piles[4].x, piles[10].x);
  const bool homesLeft = piles[0].x < (first + last) / 2;
  const float homesX = homesLeft ? first - kWideSide : last + kWideSide;
  const float stockX = homesLeft ? last + kWideSide : first - kWideSide;
  for (int i = 4; i <= 10; ++i) piles[i].y = row;  // the columns take the top row: the whole height is theirs
  // The foundations stack downwards by 126 + 14 = 140 units: row, row - 140, row - 280 and row -
  // 420.
  for (int k = 0; k < 4; ++k) piles[k] = {homesX, row - static_cast<float>(k) * (kCardHeight + kWideRowGap)};
  piles[11] = {stockX, row};
  // The drawn cards fan out to the right: on the left side they start further out so as to clear the columns.
  piles[12] = {homesLeft ? stockX : stockX - kFanRoom, row - (kCardHeight + kWideRowGap)};
}

// Works out one scale for the whole table and the point that stays put while scaling: the middle
// of the piles at the top edge of the highest card.
GameScene::TableFit GameScene::fitTable(const eng::Vec2 layout[kPiles], eng::Size visible) {
  constexpr float kEdge = 8;  // the least gutter at each screen edge
  float minX = layout[0].x, maxX = layout[0].x, top = layout[0].y, columns = layout[4].y;
  for (int i = 0; i < kPiles; ++i) {
    minX = std::min(minX, layout[i].x);
    maxX = std::max(maxX, layout[i].x);
    top = std::max(top, layout[i].y);
  }
  // The places are card centres, so half a card is added on both sides. Centres from 46 to 674
  // span 628 + 92 = 720 units.
  const float span = maxX - minX + kCardWidth;
  TableFit fit;
  fit.pivot = {(minX + maxX) / 2, top + kCardHeight / 2};
  if (span <= 0) return fit;
  // With a span of 720 on a screen 640 wide this is (640 - 16) / 720, about 0.87.
  const float byWidth = (visible.width - 2 * kEdge) / span;
  if (!isWide(visible)) {
    // An upright table shrinks to fit but is not enlarged.
    fit.scale = std::min(1.0f, byWidth);
    return fit;
  }
  // A landscape screen: cards as large as the height allows for the longest column (six face down and a
  // king-to-ace run), down to the bar at the bottom.
  const float longest = fit.pivot.y - (columns - kColumnStep * kLongestColumn - kCardHeight / 2);
  // The room from the top card edge down to the bar, divided by the height of the longest column.
  const float byHeight = longest > 0 ? (fit.pivot.y - kBottomBar) / longest : 1.0f;
  // The height can hold back enlarging, but it does not push the scale below what the width alone
  // would give, at most 1. A byWidth of 1.6 gives 1.3 with a byHeight of 1.3, and 1.0 with a
  // byHeight of 0.9.
  fit.scale = std::max(std::min({byWidth, byHeight, kLargestScale}), std::min(1.0f, byWidth));
  return fit;
}

// Moves the layout's own pile pictures to where the scaled piles appear. The places are screen
// positions, so each is converted to its node's parent, which may itself be shifted.
void GameScene::placePileNodes(eng::Node* const nodes[kPiles], const eng::Vec2 layout[kPiles], const TableFit& fit) {
  for (int i = 0; i < kPiles; ++i) {
    if (nodes[i] == nullptr) continue;
    eng::Node* parent = nodes[i]->getParent();
    const eng::Vec2 screen = fit.toScreen(layout[i]);
    nodes[i]->setPosition(parent != nullptr ? parent->convertToNodeSpace(screen) : screen);
    nodes[i]->setScale(fit.scale);
  }
}

// Fits any pile layout without touching this table's stored places. The nodes are all found before
// one is moved, so a layout lacking a pile stays as it was.
void GameScene::fitPileLayout(eng::Node* root, eng::Size visible) {
  if (root == nullptr) return;
  eng::Node* nodes[kPiles] = {};
  eng::Vec2 places[kPiles];
  for (int i = 0; i < kPiles; ++i) {
    nodes[i] = root->findChild(kPileNodes[i]);
    if (nodes[i] == nullptr) return;
    eng::Node* parent = nodes[i]->getParent();
    places[i] = parent != nullptr ? parent->convertToWorldSpace(nodes[i]->getPosition()) : nodes[i]->getPosition();
  }
  if (isWide(visible)) arrangeWide(places);
  placePileNodes(nodes, places, fitTable(places, visible));
}

// Stores the places as the layout gives them, before any wide arrangement or scaling. A missing
// node keeps the place it had.
void GameScene::readLayoutPositions(eng::Node* root) {
  for (int i = 0; i < kPiles; ++i) {
    eng::Node* node = root != nullptr ? root->findChild(kPileNodes[i]) : nullptr;
    if (node == nullptr) continue;
    // The nodes may sit inside a centred band: the pile's place is where the node lies on the screen.
    eng::Node* parent = node->getParent();
    layoutRaw_[i] = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  }
}

// Starts from the raw places each time, so repeated calls do not add one arrangement or scale to
// another.
void GameScene::applyFit(eng::Size visible) {
  for (int i = 0; i < kPiles; ++i) layoutPos_[i] = layoutRaw_[i];
  if (isWide(visible)) arrangeWide(layoutPos_);
  fit_ = fitTable(layoutPos_, visible);
  if (cardTable_ != nullptr) {
    cardTable_->setScale(fit_.scale);
    // This offset keeps the pivot still. With a pivot at 300 and a scale of 0.8 the node moves to
    // 60: a point at 300 lands on 60 + 240 = 300, one at 100 on 60 + 80 = 140.
    cardTable_->setPosition(fit_.pivot * (1 - fit_.scale));
  }
  placePileNodes(pileNodes_, layoutPos_, fit_);
}

// Fills the anchors with unscaled places: the cards and the pass counter are children of
// cardTable_, whose scale does the fitting. Scaled anchors would shrink the table twice.
void GameScene::initPileLayout(eng::Vec2 anchors[kPiles], const SavedGame* saved) {
  eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  eng::Node* piles = eng::LayoutLoader::load(isLeft_ ? "UI/Zone_l.lyt" : "UI/Zone_r.lyt", visible);
  if (piles != nullptr) {
    addChild(piles, 0);
    for (int i = 0; i < kPiles; ++i) {
      pileNodes_[i] = piles->findChild(kPileNodes[i]);
      if (pileNodes_[i] == nullptr) eng::log("GameScene: pile node \"%s\" missing", kPileNodes[i]);
    }
    readLayoutPositions(piles);
  } else {
    eng::log("GameScene: pile layout missing");
  }
  cardTable_ = eng::Node::create();
  addChild(cardTable_, 0);
  applyFit(visible);
  for (int i = 0; i < kPiles; ++i) anchors[i] = layoutPos_[i];
  Command* command = Command::getInstance();
  if (Flips* flips = Flips::create(command->getFlipMode())) {
    cardTable_->addChild(flips);
    flips->setPosition(anchors[11]);
    // The counter takes no taps until it is shown; a saved game that had it showing turns it on
    // again below.
    flips->hide();
    if (saved != nullptr) {
      flips->setFlipnum(saved->passes);
      flips->setTexture();
      if (saved->passesShown) flips->show();
    }
    command->setFlips(flips);
  }
}

// Puts a saved game back on the table at once, without flights. It needs the piles from
// createPiles, and it lays the cards before the memories and undo steps that refer to them.
void GameScene::layCards(eng::Node* table, const SavedGame& saved, int frontSkin, int backSkin) {
  Zone* zones[kPiles];
  pilesInOrder(zones);
  std::map<int, Solitaire*> byIndex;
  for (int p = 0; p < kPiles; ++p) {
    Zone* pile = zones[p];
    const auto& cards = saved.piles[static_cast<size_t>(p)];
    const size_t n = cards.size();
    const eng::Vec2 anchor = pile->getZone();
    for (size_t k = 0; k < n; ++k) {
      Solitaire* card = Solitaire::create(cards[k].index, pile, static_cast<int>(k), frontSkin, backSkin);
      if (card == nullptr) {
        eng::log("GameScene: card %d could not be created", cards[k].index);
        continue;
      }
      eng::Vec2 rest = anchor;
      if (pile->getArea() == AreaTable) {
        // A card lies one column step lower for each card beneath it.
        rest.y -= kColumnStep * static_cast<float>(k);
      } else if (pile->getArea() == AreaHand) {
        // The last three drawn cards fan out and the older ones lie under the first of them. Five
        // cards get the slots 0, 0, 0, 1, 2; two cards get 0 and 1.
        const size_t slot = n <= 3 ? k : (k + 3 < n ? 0 : k + 3 - n);
        rest.x += kFanStep * static_cast<float>(slot);
      }
      card->setOripos(rest);
      card->setPosition(rest);
      if (cards[k].faceUp) card->flipToFront(false);
      const bool top = k + 1 == n;
      // Every face-up column card can be picked up; elsewhere only a pile's top card.
      card->setTouEnabled(pile->getArea() == AreaTable ? cards[k].faceUp : top);
      table->addChild(card);
      card->setZoder(static_cast<int>(k));
      pile->getVector()->pushBack(card);
      // Memories and undo records name cards by number; this map leads back to the card objects.
      byIndex[cards[k].index] = card;
    }
  }
  for (const SavedGame::CardMemory& memory : saved.memories) {
    auto found = byIndex.find(memory.index);
    if (found != byIndex.end()) found->second->setMemory(memory.places, memory.identities);
  }
  Back* back = Back::getInstance();
  // Restored after every pile is laid, since a step may name cards from any of them. A number
  // without a card is left out of its step.
  for (const SavedGame::Record& record : saved.history) {
    eng::RefVector<Solitaire> cards;
    for (int index : record.cards) {
      auto found = byIndex.find(index);
      if (found != byIndex.end()) cards.pushBack(found->second);
    }
    // The record's pile is an index into zones, so it must lie between 0 and 12.
    back->addBackInfo(cards, zones[record.pile], record.type, record.flipUnder, record.flipSelf, record.isAuto);
  }
}

void GameScene::initnotice() {
  notice_ = new Notice();
  // notice_ is set before this call, so the hint button has its target once Command starts the
  // game.
  Command::getInstance()->Gameinited(notice_);
}

void GameScene::showSolved() {
  if (solved_ == nullptr) return;
  solved_->setVisible(true);
  solved_->runAction(eng::Sequence::create(eng::DelayTime::create(kSolvedSeconds), eng::Hide::create(), nullptr));
}

// Shows the banner for two seconds. The first time ever, a second sequence on the banner waits
// equally long and opens the exit notice as the banner goes.
void GameScene::showNomoreMoves() {
  eng::Node* banner = uiRoot_ != nullptr ? uiRoot_->findChild("nomoremoves") : nullptr;
  if (banner == nullptr) return;
  banner->setVisible(true);
  banner->runAction(eng::Sequence::create(eng::DelayTime::create(kNoMovesSeconds), eng::Hide::create(), nullptr));
  DataManager* store = DataManager::getInstance();
  if (store->getFirstExitNotice()) return;
  // Shown once per installation: the flag is set now, not when the notice opens.
  store->setFirstExitNotice();
  banner->runAction(eng::Sequence::create(eng::DelayTime::create(kNoMovesSeconds), eng::CallFunc::create([] {
                                            // Asked for when the wait is over, so the notice goes
                                            // onto the scene running then.
                                            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
                                            if (scene == nullptr) return;
                                            if (exit_notice* notice = exit_notice::create()) {
                                              scene->addChild(notice, zorder::kExitNotice);
                                            }
                                          }),
                                          nullptr));
}

void GameScene::initRecord() {
  eng::Node* root = eng::LayoutLoader::load("UI/record.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) eng::log("GameScene: the time and moves layout is missing; they are kept but not shown");
  eng::Node* time = root != nullptr ? findIn<eng::Node>(root, "record_time") : nullptr;
  eng::Node* moves = root != nullptr ? findIn<eng::Node>(root, "record_moves") : nullptr;
  // Under the cards: a long column covers the texts rather than the texts the cards.
  if (root != nullptr) addChild(root, 0);
  record_ = GameRecord::create(time, moves);
  if (record_ != nullptr) addChild(record_, 0);
}

void GameScene::countMove(bool draw) {
  if (record_ != nullptr) record_->countMove();
  // The guide, while it is open, hears of each counted move and whether it was a draw.
  if (auto* steps = dynamic_cast<guide*>(getChildByName("guide"))) steps->onPlayerAction(draw);
}

// Counts a game once, however often its end is reported. The clock is stopped before it is read,
// so the stored time is final; without a record, time and moves count as 0.
void GameScene::recordResult(bool won) {
  if (resultRecorded_) return;
  resultRecorded_ = true;
  if (record_ != nullptr) record_->stop();
  const int seconds = record_ != nullptr ? record_->getSeconds() : 0;
  const int moves = record_ != nullptr ? record_->getMoves() : 0;
  Statistics::getInstance()->recordGame(Statistics::kindOf(mode_, Command::getInstance()->getFlipMode()), won, seconds,
                                        moves);
}

// Starts the celebration once. Without a won table the dialog opens straight away, and
// showWinDialog then records no win.
void GameScene::win() {
  if (celebrating_) return;  // the dialog follows the cascade already
  Command* command = Command::getInstance();
  if (!command->canWin()) {
    showWinDialog();
    return;
  }
  celebrating_ = true;
  // onCollect switches touches off for its run; they are on again before the celebration and the
  // dialog.
  eng::Director::getInstance()->getTouchDispatcher()->setEnabled(true);
  celebrateWhenLanded();
}

// Looks again every 0.05 seconds until no card is moving, so the cascade starts with the
// foundation cards at rest. A flight of 0.3 seconds takes about six looks. The wait is an action
// of this scene and ends with it.
void GameScene::celebrateWhenLanded() {
  Command* command = Command::getInstance();
  if (command->anyCardMoving()) {
    runAction(eng::Sequence::create(eng::DelayTime::create(kLandingPoll),
                                    eng::CallFunc::create([this] { celebrateWhenLanded(); }), nullptr));
    return;
  }
  std::vector<eng::Sprite*> cards;
  for (Foundation* f : command->foundations()) {
    if (f == nullptr) continue;
    for (Solitaire* card : *f->getVector()) cards.push_back(card);
  }
  WinCascade* cascade = WinCascade::create(
      cards, [this] { showWinDialog(); }, kCascadeSeed);
  if (cascade != nullptr) {
    addChild(cascade, zorder::kCascade);
  } else {
    // Without a cascade the dialog opens directly, so the player still gets the result.
    showWinDialog();
  }
}

void GameScene::showWinDialog() {
  // The win counts in the statistics in the same transaction as the dialog keeps its result, so an app
  // ended on the way (during the cascade, say) counts the game once, when it is won again after the relaunch.
  eng::KeyValueStore::Transaction together;
  if (Command::getInstance()->canWin()) recordResult(true);
  // The leading :: is needed: inside this class the plain name win means the method.
  if (::win* dialog = ::win::create(numManager::getInstance()->getWininfo())) addChild(dialog, zorder::kTableDialog);
}

// Announces auto-collect once, outside daily games and from level 4 on; level 3 returns early. The
// flag is stored even when the notice could not be made, so the feature itself does not depend on
// the dialog.
void GameScene::canUnlockAtoCollect() {
  DataManager* store = DataManager::getInstance();
  if (mode_ == GameMode_Daily || store->getUnlockAutoCollect()) return;
  if (numManager::getInstance()->getLevelNum() < kUnlockLevel) return;
  AudioEngine::getInstance()->button_ok();
  if (uiRoot_ != nullptr) {
    if (unlockAutoCollect* dialog = unlockAutoCollect::create()) uiRoot_->addChild(dialog, zorder::kUnlock);
  }
  store->setUnlockAutoCollect(true);
}

void GameScene::showGuide() {
  // One guide at a time, found under the same name that countMove uses.
  if (getChildByName("guide") != nullptr) return;
  if (guide* steps = guide::createIfNeeded()) addChild(steps, zorder::kGuide);
}

void GameScene::spreadFooter() {
  // The bar's buttons sit in equal slots across it; without the hint the other three take thirds of it.
  const char* const shown[] = {"freecard", "shuffle", "revoke"};
  eng::Node* nodes[3] = {};
  for (int i = 0; i < 3; ++i) {
    nodes[i] = uiRoot_->getChildByName(shown[i]);
    if (nodes[i] == nullptr) return;
  }
  eng::Node* hint = uiRoot_->getChildByName("notice");
  if (hint == nullptr) return;
  // The four slots span from the hint's slot to the undo's: slot width = (undo - hint) / 3.
  const float first = hint->getPositionX(), last = nodes[2]->getPositionX();
  // With the hint at 80 and undo at 560 a slot is 160 wide, so the bar runs from 0 to 640 and the
  // three buttons go to about 107, 320 and 533. Undo is measured and then moved, so a second run
  // on the same nodes would start from a narrower bar.
  const float slot = (last - first) / 3.0f;
  const float left = first - slot / 2, width = slot * 4;
  for (int i = 0; i < 3; ++i) nodes[i]->setPositionX(left + width * (static_cast<float>(i) + 0.5f) / 3.0f);
}

// Entries are null while Command has no such pile; the callers that may run at such a time check
// for it.
void GameScene::pilesInOrder(Zone* out[kPiles]) {
  Command* c = Command::getInstance();
  Zone* const piles[kPiles] = {c->getFoundation1(), c->getFoundation2(), c->getFoundation3(), c->getFoundation4(),
                               c->getTable1(),      c->getTable2(),      c->getTable3(),      c->getTable4(),
                               c->getTable5(),      c->getTable6(),      c->getTable7(),      c->getWaste(),
                               c->getHand()};
  for (int i = 0; i < kPiles; ++i) out[i] = piles[i];
}

// The layout loaded here serves for its positions only and is not added to the scene. If it cannot
// be read, the earlier places are fitted to the new size.
void GameScene::visibleSizeChanged(eng::Size from, eng::Size to) {
  eng::Layer::visibleSizeChanged(from, to);
  if (felt_ != nullptr) felt_->setPosition(to.width / 2, to.height / 2);
  // The pile layout at the new width says where the piles go; the fit scales and places them.
  if (eng::Node* fresh = eng::LayoutLoader::load(isLeft_ ? "UI/Zone_l.lyt" : "UI/Zone_r.lyt", to)) {
    readLayoutPositions(fresh);
  }
  applyFit(to);
  followPileNodes();
}

void GameScene::followPileNodes() {
  constexpr int kRetryTag = 0x6a11;
  constexpr float kRetrySeconds = 0.1f;
  Command* c = Command::getInstance();
  // The piles belong to the newest table; an older scene still alive must not move them.
  if (c->getGameScene() != this) return;
  // Drops a retry still waiting, so several size changes in a row leave a single one pending.
  stopAllActionsByTag(kRetryTag);
  // A card in flight would land where its pile was: the piles move once every card is down.
  if (c->anyCardMoving()) {
    eng::Action* retry = eng::Sequence::create(eng::DelayTime::create(kRetrySeconds),
                                               eng::CallFunc::create([this] { followPileNodes(); }), nullptr);
    retry->setTag(kRetryTag);
    runAction(retry);
    return;
  }
  Zone* piles[kPiles];
  pilesInOrder(piles);
  for (int i = 0; i < kPiles; ++i) {
    if (piles[i] == nullptr) continue;
    // Cards shift by the same amount as their pile and so keep their column step or fan. A column
    // going from x 100 to 160 moves its cards by 60 and leaves their heights alone.
    const eng::Vec2 moved = layoutPos_[i] - piles[i]->getZone();
    if (moved.x == 0 && moved.y == 0) continue;
    piles[i]->setZone(layoutPos_[i]);
    for (Solitaire* card : *piles[i]->getVector()) {
      // The resting place moves along with the card; otherwise a card sent back to it would land
      // at the pile's former place.
      card->setOripos(card->getOripos() + moved);
      card->setPosition(card->getPosition() + moved);
    }
  }
  if (Flips* flips = c->getFlips(); flips != nullptr && c->getWaste() != nullptr)
    flips->setPosition(c->getWaste()->getZone());
}

// Swaps the left- and right-handed layouts during a game. The choice is stored before the layout
// is loaded, so it holds for the next table even if this one cannot change.
void GameScene::changeHandMode() {
  isLeft_ = !isLeft_;
  DataManager::getInstance()->setisLeft(isLeft_);
  eng::Node* other = eng::LayoutLoader::load(isLeft_ ? "UI/Zone_l.lyt" : "UI/Zone_r.lyt",
                                             eng::Director::getInstance()->getVisibleSize());
  if (other == nullptr) {
    eng::log("GameScene: the other pile layout is missing; the piles stay where they are");
    return;
  }
  other->retain();  // loaded only to read its positions
  Zone* piles[kPiles];
  pilesInOrder(piles);
  readLayoutPositions(other);
  applyFit(eng::Director::getInstance()->getVisibleSize());
  for (int i = 0; i < kPiles; ++i) {
    // Only the piles' places change here; this method moves no card itself.
    if (piles[i] != nullptr) piles[i]->setZone(layoutPos_[i]);
  }
  other->release();
}
