// A resized window (a rotated phone) lays the screen shown out again at the new size, dialogs, table and
// cards included, and loses nothing: each laid-out node sits where the layout puts it at the new size.
#include <functional>

#include "ScreensFixture.h"

#include "engine/LayoutLoader.h"

#include "Store.h"
#include "Zone.h"

namespace screens_test {
namespace {

class Resize : public ScreenTest {
 protected:
  Resize() { frameWidth = 639; }

  // Every named node of `file` laid out at the visible size lies, in the world, where the live one does.
  void expectLaidOutAsNew(const std::string& file, eng::Node* live, std::vector<std::string> skip = {}) {
    ASSERT_NE(live, nullptr) << file;
    eng::Node* fresh = eng::LayoutLoader::load(file, eng::Director::getInstance()->getVisibleSize());
    ASSERT_NE(fresh, nullptr);
    // Each node is looked up by its chain of names, so the badge of one prop is not taken for another's.
    std::function<void(eng::Node*, eng::Node*)> walk = [&](eng::Node* n, eng::Node* liveParent) {
      for (eng::Node* child : n->getChildren()) {
        const std::string& name = child->getName();
        if (name.empty() || std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
        eng::Node* mine = liveParent->findChild(name);
        if (mine == nullptr) continue;
        const eng::Vec2 want = n->convertToWorldSpace(child->getPosition());
        const eng::Vec2 got = mine->getParent()->convertToWorldSpace(mine->getPosition());
        EXPECT_NEAR(got.x, want.x, 0.5f) << file << ": " << name;
        EXPECT_NEAR(got.y, want.y, 0.5f) << file << ": " << name;
        walk(child, mine);
      }
    };
    walk(fresh, live);
  }
};

TEST_F(Resize, TheHomeScreenAndItsStoreFollowTheWindow) {
  tapNode("up_2");
  app().advance(0.4f);
  ASSERT_EQ(all<Store>().size(), 1u);
  const std::string coins = text("coin_text");

  for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 640}, {540, 960}, {1136, 1136}}) {
    app().resize(w, h);
    app().step();
    const float width = eng::Director::getInstance()->getVisibleSize().width;
    expectLaidOutAsNew("UI/Start.lyt", find("Start"));
    expectLaidOutAsNew("UI/store.lyt", find("store_root"));
    EXPECT_NEAR(find("store_root/store")->convertToWorldSpace({320, 380}).x, width / 2, 0.5f);
    EXPECT_EQ(all<Store>().size(), 1u);
  }
  EXPECT_EQ(text("coin_text"), coins);
}

TEST_F(Resize, TheTableMovesItsPilesAndCardsAndKeepsThem) {
  startBet();
  for (int i = 0; i < 4; ++i) tapNode("waste");
  app().advance(1.0f);
  Command* c = Command::getInstance();
  auto pileSizes = [c] {
    std::vector<size_t> sizes = {c->getWaste()->getVector()->size(), c->getHand()->getVector()->size()};
    for (Table* t : c->tables()) sizes.push_back(t->getVector()->size());
    return sizes;
  };
  const std::vector<size_t> counts = pileSizes();

  app().resize(960, 640);
  app().advance(0.5f);
  expectLaidOutAsNew("UI/Game_ui.lyt", find("Game_ui"));
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  // The pile places (and their slots) are the table's to place: a wide screen sets them beside each other.
  expectLaidOutAsNew(
      "UI/Zone_r.lyt", find("Zone_r"),
      {"foun1", "foun2", "foun3", "foun4", "tab1", "tab2", "tab3", "tab4", "tab5", "tab6", "tab7", "hand", "waste"});
  EXPECT_EQ(pileSizes(), counts);
  eng::Node* piles = eng::LayoutLoader::load("UI/Zone_r.lyt", visible);
  ASSERT_NE(piles, nullptr);
  EXPECT_NEAR(c->getTable1()->getZone().x, piles->getChildByName("tab1")->getPosition().x, 0.5f);
  EXPECT_NEAR(c->getTable7()->getZone().x, piles->getChildByName("tab7")->getPosition().x, 0.5f);
  EXPECT_GT(c->getWaste()->getZone().x, c->getTable7()->getZone().x) << "the stock beside the columns";
  for (Solitaire* card : cards()) {
    EXPECT_GT(card->getPositionX(), 0);
    EXPECT_LT(card->getPositionX(), visible.width);
  }
  // Every card still lies on its pile: a column's cards share its anchor's x.
  for (Table* column : c->tables()) {
    for (Solitaire* card : *column->getVector()) EXPECT_NEAR(card->getPositionX(), column->getZone().x, 0.5f);
  }
  // And play goes on: the stock still draws.
  const size_t drawn = c->getHand()->getVector()->size();
  tapNode("waste");
  app().advance(1.0f);
  EXPECT_NE(c->getHand()->getVector()->size(), drawn);
}

}  // namespace
}  // namespace screens_test
