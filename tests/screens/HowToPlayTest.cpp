// How to play: short sections, each with a picture of the move, reached from the table's settings and
// from the home screen's; the home screen's settings keep a left-handed choice for the next table.
#include "ScreensFixture.h"

#include "engine/Sprite.h"

#include "SelectStyle.h"
#include "howto.h"
#include "setting.h"

namespace screens_test {
namespace {

using HowToPlay = ScreenTest;

TEST_F(HowToPlay, SectionsWithPicturesFromTheHomeScreensSettings) {
  tapNode("home_setting");
  app().advance(0.4f);
  ASSERT_EQ(all<setting>().size(), 1u);
  tapNode("settings_root/setting/howto");
  app().advance(0.4f);
  ASSERT_EQ(all<howto>().size(), 1u);
  for (const char* section : {"foundations", "columns", "king", "stock", "props"}) {
    auto* picture = dynamic_cast<eng::Sprite*>(find(std::string("howto_root/picture_") + section));
    ASSERT_NE(picture, nullptr) << section;
    EXPECT_NE(picture->getSpriteFrame(), nullptr) << section << " has its picture";
    EXPECT_FALSE(text(std::string("howto_root/title_") + section).empty());
  }
  EXPECT_NE(text("howto_root/text_stock").find("draw one never"), std::string::npos) << "no free redeal in draw one";
  EXPECT_TRUE(BackKey::handle());  // closes how to play, then the settings
  app().step();
  EXPECT_TRUE(all<howto>().empty());
  EXPECT_EQ(all<setting>().size(), 1u);

  // Left-handed, chosen at home, is the next table's layout.
  EXPECT_FALSE(DataManager::getInstance()->getisLeft());
  tapNode("settings_root/setting/lefthand/btn");
  EXPECT_TRUE(DataManager::getInstance()->getisLeft());
  EXPECT_TRUE(visible("settings_root/setting/lefthand/sel"));
  tapNode("settings_root/setting/close");
  startBet();
  EXPECT_NE(find("Zone_l"), nullptr);
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

using StyleChoice = ScreenTest;

// Each carousel puts the style in use in its middle and marks it, and only it.
TEST_F(StyleChoice, TheChosenStyleSitsInTheMiddleAndIsMarked) {
  DataManager::getInstance()->setCardBack(3);
  tapNode("home_setting");
  app().advance(0.5f);
  std::vector<SelectStyle*> carousels = all<SelectStyle>();
  ASSERT_EQ(carousels.size(), 2u);
  for (SelectStyle* carousel : carousels) {
    eng::Sprite* chosen = carousel->getCurrentItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen->getChildByName("chosen"), nullptr);
    size_t marks = 0;
    for (eng::Node* item : carousel->getChildren()) marks += item->getChildByName("chosen") != nullptr;
    EXPECT_EQ(marks, 1u);
    EXPECT_NEAR(chosen->getPositionX(), carousel->getContentSize().width / 2, 0.5f);
  }
}

}  // namespace
}  // namespace screens_test
