// The table at the narrowest, the design and the widest screen: every pile on screen with gutters between
// the columns and at the edges, cards never smaller than the width forces, a king in each empty column's
// place, and a daily game's bar (no hint button) spaced evenly.
#include "ScreensFixture.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include "Table.h"
#include "Zone.h"

namespace screens_test {
namespace {

class TableLayout : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  TableLayout() { frameWidth = GetParam(); }

  // A pile's place on the screen: its anchor in the table's space, seen on the screen.
  eng::Rect onScreen(Zone* pile) {
    eng::Node* table = Command::getInstance()->getGameScene()->getCardTable();
    const eng::Vec2 centre = table->convertToWorldSpace(pile->getZone());
    const float w = Solitaire::kWidth * table->getScaleX(), h = Solitaire::kHeight * table->getScaleY();
    return eng::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
  }
};

TEST_P(TableLayout, ColumnsKeepGuttersAndEveryPileIsOnScreen) {
  startBet();
  const float width = eng::Director::getInstance()->getVisibleSize().width;
  Command* c = Command::getInstance();
  std::vector<Table*> columns = c->tables();
  ASSERT_EQ(columns.size(), 7u);
  constexpr float kGutter = 6;
  EXPECT_GE(onScreen(columns.front()).getMinX(), kGutter) << "left edge";
  EXPECT_LE(onScreen(columns.back()).getMaxX(), width - kGutter) << "right edge";
  for (size_t i = 1; i < columns.size(); ++i) {
    EXPECT_GE(onScreen(columns[i]).getMinX() - onScreen(columns[i - 1]).getMaxX(), kGutter) << "after column " << i;
  }
  std::vector<Zone*> piles = {c->getWaste(), c->getHand()};
  for (Foundation* f : c->foundations()) piles.push_back(f);
  for (Zone* pile : piles) {
    const eng::Rect r = onScreen(pile);
    EXPECT_GE(r.getMinX(), 0);
    EXPECT_LE(r.getMaxX(), width);
  }
  // The cards are as large as the width allows: full size wherever seven columns and gutters fit.
  const float scale = c->getGameScene()->getCardTable()->getScaleX();
  if (GameScene::isWide(eng::Director::getInstance()->getVisibleSize())) {
    // Landscape: foundations and stock beside the columns, which take the top row and the whole height, with
    // cards as large as that height allows for the longest column.
    EXPECT_GT(scale, 1.0f);
    EXPECT_FLOAT_EQ(columns.front()->getZone().y, c->getFoundation1()->getZone().y);
    EXPECT_LT(onScreen(c->getFoundation1()).getMaxX(), onScreen(columns.front()).getMinX());
    EXPECT_GT(onScreen(c->getWaste()).getMinX(), onScreen(columns.back()).getMaxX());
    const float longestBottom = onScreen(columns.front()).getMidY() - kColumnStep * 18 * scale - 63 * scale;
    EXPECT_GE(longestBottom, 131.0f) << "the longest column stays above the bar";
  } else if (width >= 852) {
    EXPECT_FLOAT_EQ(scale, 1.0f);
  } else {
    EXPECT_GT(scale * Solitaire::kWidth * 7 + 8 * kGutter, width * 0.95f) << "the columns fill the width";
  }

  // Each column's place shows a king, seen wherever the column is empty.
  eng::SpriteFrame* king = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("ui/slot_king.png");
  ASSERT_NE(king, nullptr);
  for (int i = 1; i <= 7; ++i) {
    auto* slot = dynamic_cast<eng::Sprite*>(find("tab" + std::to_string(i) + "/tab" + std::to_string(i) + "_slot"));
    ASSERT_NE(slot, nullptr) << i;
    EXPECT_EQ(slot->getSpriteFrame(), king) << i;
    EXPECT_TRUE(slot->isVisible());
    // The place lies under the column's first card, at its size.
    const eng::Rect placed = onScreen(columns[static_cast<size_t>(i - 1)]);
    const eng::Vec2 centre = slot->getParent()->convertToWorldSpace(slot->getPosition());
    EXPECT_NEAR(centre.x, placed.getMidX(), 0.5f);
    EXPECT_NEAR(centre.y, placed.getMidY(), 0.5f);
  }
}

TEST_P(TableLayout, ADailyGamesBarSpacesItsThreePropsEvenly) {
  startDaily();
  std::vector<float> xs;
  for (const char* prop : {"freecard", "shuffle", "revoke"}) {
    eng::Node* n = find(std::string("Game_ui/") + prop);
    ASSERT_NE(n, nullptr) << prop;
    ASSERT_TRUE(n->isVisible());
    xs.push_back(n->getParent()->convertToWorldSpace(n->getPosition()).x);
  }
  EXPECT_FALSE(visible("Game_ui/notice"));
  const float width = eng::Director::getInstance()->getVisibleSize().width;
  EXPECT_NEAR(xs[1], width / 2, 0.5f) << "the middle one in the middle";
  EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 0.5f);
  EXPECT_GT(xs[1] - xs[0], 160.0f) << "spread over the bar, not bunched";
}

INSTANTIATE_TEST_SUITE_P(Widths, TableLayout, ::testing::Values(639, 852, 1704),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace screens_test
