// The stock pass counter: its picture and number, taps on the empty stock, and passes given back by undo.
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"

#include "HintFixture.h"
#include "prop_purchase.h"

namespace hints {

// Reads the counter through its child nodes, so that the tests compare what is drawn as well as
// the count behind it. A missing child comes back as a text such as "no label", which fails the
// comparison with a readable message.
class PassCounter : public HintTest {
 protected:
  // What the counter shows: its picture's frame name and its number ("" while hidden).
  std::string picture() {
    auto* image = dynamic_cast<eng::Sprite*>(table->flips->getChildByName("image"));
    if (image == nullptr) return "no picture";
    auto& frames = eng::SpriteFrameCache::getInstance();
    for (const char* name : {"8-flips.png", "8-out_of_flips.png"}) {
      // A sprite without a frame is ruled out first; otherwise it would match a lookup that gives
      // null and pass for the picture of that name.
      if (image->getSpriteFrame() != nullptr && image->getSpriteFrame() == frames.getSpriteFrameByName(name))
        return name;
    }
    return "another frame";
  }
  std::string number() {
    auto* label = dynamic_cast<eng::Label*>(table->flips->getChildByName("number"));
    if (label == nullptr) return "no label";
    return label->isVisible() ? label->getString() : "";
  }

  // The loop ends only when the stock is empty, so every tap has to draw at least one card: 24
  // taps for a full stock in a DrawOne game, 8 in DrawThree.
  void drawWholeStock() {
    while (!cmd()->getWaste()->empty()) {
      tapStock();
      settle(0.5f);
    }
  }

  // The stock's cards go face down under column 7's top; the drawn pile stays empty.
  void emptyStockAndHand() {
    std::vector<int> stock = indices(cmd()->getWaste());
    std::vector<int> column = indices(cmd()->getTable7());
    // The column's last card is left out because it is its face-up top and is placed separately.
    // With 24 stock cards and a dealt column of seven, 30 lie face down under one open card.
    stock.insert(stock.end(), column.begin(), column.end() - 1);
    placeColumn(cmd()->getTable7(), stock, {column.back()});
    ASSERT_TRUE(cmd()->getHand()->empty());
    ASSERT_TRUE(table->flips->isShown());
  }

  bool haveArt() { return eng::SpriteFrameCache::getInstance().hasFrame("8-flips.png"); }
};

TEST_F(PassCounter, StartsWithThePassesOfItsMode) {
  struct Case {
    FlipMode mode;
    int passes;
    std::string picture, number;
  } cases[] = {{DrawOne, 0, "8-out_of_flips.png", ""}, {DrawThree, 2, "8-flips.png", "2"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    startGame(makeDeal({}), k.mode);
    ASSERT_TRUE(haveArt()) << "the table's pictures have not been built";
    EXPECT_EQ(table->flips->getFlipnum(), k.passes);
    EXPECT_EQ(picture(), k.picture);
    EXPECT_EQ(number(), k.number);
    EXPECT_FALSE(table->flips->isShown());  // the stock is full
    EXPECT_EQ(table->flips->getContentSize().width, 80);
    EXPECT_EQ(table->flips->getContentSize().height, 114);
    TearDown();
    SetUp();
  }
}

TEST_F(PassCounter, TwoRedealsUseUpTheFreePassesThenTheStockOffersOne) {
  startGame(makeDeal({}), DrawThree);
  ASSERT_TRUE(haveArt()) << "the table's pictures have not been built";
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    drawWholeStock();
    ASSERT_TRUE(table->flips->isShown());
    tapCounter();
    settle();
    // The first redeal leaves 2 - 1 = 1 pass and the second leaves 0.
    EXPECT_EQ(table->flips->getFlipnum(), 2 - pass);
    EXPECT_FALSE(table->flips->isShown());
    EXPECT_EQ(cmd()->getWaste()->size(), 24u);
    EXPECT_TRUE(board::BoardInvariant());
  }
  EXPECT_EQ(picture(), "8-out_of_flips.png");
  EXPECT_EQ(number(), "");
  drawWholeStock();
  // The size of the undo history before the tap: a refused redeal must leave it as it is, and the
  // bought one below must add exactly one record.
  int records = Back::getInstance()->getBackVecSize();
  tapCounter();
  settle(0.5f);
  // No pass left: the stock stays empty and the offer of an extra pass opens over the table.
  EXPECT_TRUE(cmd()->getWaste()->empty());
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), records);
  auto* offer = dynamic_cast<prop_purchase*>(table->getChildByName("prop_purchase"));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getType(), prop_moreflip);
  EXPECT_EQ(offer->getLocalZOrder(), 905);
  // Bought: the drawn cards go back at once and the counter still shows none left.
  numManager::getInstance()->setdiamon_num(offer->getPrice());
  eng::Node* use = offer->findChild("use");
  ASSERT_NE(use, nullptr);
  app().tap(use->convertToWorldSpace({use->getContentSize().width / 2, use->getContentSize().height / 2}));
  settle();
  EXPECT_EQ(table->getChildByName("prop_purchase"), nullptr);
  // The balance was set to exactly the price, so zero shows that the price was taken once.
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), 0);
  EXPECT_EQ(cmd()->getWaste()->size(), 24u);
  EXPECT_EQ(table->flips->getFlipnum(), 0);
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), records + 1);
  EXPECT_TRUE(board::BoardInvariant());
}

TEST_F(PassCounter, UndoingABoughtRedealGivesADrawOneGameAPass) {
  startGame(makeDeal({}), DrawOne);
  ASSERT_TRUE(haveArt()) << "the table's pictures have not been built";
  drawWholeStock();
  // This redeals without the offer and without touching the count, which is 0 in a DrawOne game
  // and stays 0. Undoing it still adds a pass, so the count ends at 1, higher than it started.
  cmd()->more_flip();
  settle();
  EXPECT_EQ(table->flips->getFlipnum(), 0);
  EXPECT_EQ(cmd()->getWaste()->size(), 24u);
  Back::getInstance()->back();
  settle();
  EXPECT_EQ(table->flips->getFlipnum(), 1);
  EXPECT_EQ(picture(), "8-flips.png");
  EXPECT_EQ(number(), "1");
  EXPECT_TRUE(table->flips->isShown());
  EXPECT_TRUE(board::BoardInvariant());
  // The pass given back is a real one.
  tapCounter();
  settle();
  EXPECT_EQ(table->flips->getFlipnum(), 0);
  EXPECT_EQ(cmd()->getWaste()->size(), 24u);
  EXPECT_TRUE(board::BoardInvariant());
}

TEST_F(PassCounter, CountStaysWithinNineAndOddValuesChangeNothing) {
  startGame(makeDeal({}), DrawThree);
  Flips* flips = table->flips;
  flips->setFlipnum(8);
  flips->addFlips();
  EXPECT_EQ(flips->getFlipnum(), 9);
  EXPECT_EQ(number(), "9");
  flips->addFlips();
  EXPECT_EQ(flips->getFlipnum(), 9);
  for (int odd : {10, -1}) {
    flips->setFlipnum(odd);
    // Redrawing by hand makes sure that the number checked was drawn after the odd value was set.
    // Only the number shown is compared here, not the stored count.
    flips->setTexture();
    EXPECT_EQ(number(), "9") << odd;
  }
}

TEST_F(PassCounter, TapWithNothingToTurnBackStillCostsAPass) {
  startGame(makeDeal({}), DrawThree);
  emptyStockAndHand();
  // Read after the cards are laid out, so the comparison below covers the tap alone: it costs a
  // pass but leaves nothing to undo.
  int records = Back::getInstance()->getBackVecSize();
  tapCounter();
  settle();
  EXPECT_EQ(table->flips->getFlipnum(), 1);
  EXPECT_FALSE(table->flips->isShown());
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), records);
  // The first tap hid the counter, so this one on the same spot must not cost a second pass.
  tapCounter();
  settle();
  EXPECT_EQ(table->flips->getFlipnum(), 1);
  EXPECT_TRUE(board::BoardInvariant());
}

TEST_F(PassCounter, OnlyTapsOnTheStockPlaceAreTaken) {
  startGame(makeDeal({}), DrawThree);
  emptyStockAndHand();
  // Something beneath the counter that counts the touches reaching it.
  int below = 0;
  eng::Node* floor = eng::Node::create();
  floor->setContentSize({852, 1136});
  auto* listener = eng::TouchListener::create();
  listener->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
    ++below;
    return true;
  };
  floor->addTouchListener(listener);
  table->addChild(floor, -10);
  // A taken tap costs a pass (there is nothing to turn back) and never reaches the floor.
  struct Case {
    // Offsets from the counter's position, which is not its middle. The taken corners span -40 to
    // 40 across and -77 to 37 up, which is the 80 by 114 of its content size; the rows not taken
    // lie one unit beyond an edge, such as 41 or -78.
    float dx, dy;
    bool taken;
  } cases[] = {{0, 0, true},   {-40, -77, true}, {40, 37, true}, {-40, 37, true}, {40, -77, true},
               {41, 0, false}, {-41, 0, false},  {0, 38, false}, {0, -78, false}};
  eng::Vec2 at = table->flips->getPosition();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
    // A taken tap lowers the count and hides the counter, so both are put back for each row. Left
    // hidden, the counter would let the next tap through and the row would measure the wrong
    // thing.
    table->flips->setFlipnum(5);
    table->flips->show();
    int before = below;
    app().tap({at.x + k.dx, at.y + k.dy});
    settle(0.5f);
    EXPECT_EQ(below - before, k.taken ? 0 : 1);
    EXPECT_EQ(table->flips->getFlipnum(), k.taken ? 4 : 5);
  }
}

}  // namespace hints
