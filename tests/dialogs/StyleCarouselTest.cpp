// The card-style carousels of the settings dialog: where the items fan out, where a drag settles,
// and that settling reskins every card on the table and persists the style.
#include "DialogFixture.h"

#include "SelectStyle.h"
#include "setting.h"

namespace dialogs_test {
namespace {

using StyleCarousel = DialogTest;

TEST_F(StyleCarousel, ItemsFanOutSmallerAndFurtherBackWithDistance) {
  struct Place {
    float x, scale;
    int z;
  };
  // Item d of the front carousel at rest on style 0.
  const Place places[] = {{237.5f, 1.0f, 0},        {305.36f, 0.9143f, -100}, {343.06f, 0.8667f, -200},
                          {367.05f, 0.8364f, -300}, {383.65f, 0.8154f, -400}, {395.83f, 0.8f, -500}};
  startBet();
  open("setting");
  ASSERT_NE(one<setting>(), nullptr);
  SelectStyle* front = one<setting>()->getFrontCarousel();
  ASSERT_NE(front, nullptr);
  ASSERT_EQ(front->getItems().size(), 6u);
  for (int d = 0; d < 6; ++d) {
    SCOPED_TRACE(d);
    const eng::Sprite* item = front->getItems()[static_cast<size_t>(d)];
    EXPECT_NEAR(item->getPositionX(), places[d].x, 0.01f);
    EXPECT_FLOAT_EQ(item->getPositionY(), SelectStyle::kHeight / 2);
    EXPECT_NEAR(item->getScale(), places[d].scale, 1e-4f);
    EXPECT_EQ(item->getLocalZOrder(), places[d].z);
    // The mirror image to the left.
    EXPECT_NEAR(SelectStyle::itemPosition(-static_cast<float>(d)).x, SelectStyle::kWidth - places[d].x, 0.01f);
  }
  ASSERT_EQ(one<setting>()->getBackCarousel()->getItems().size(), 8u);
}

TEST_F(StyleCarousel, ADragSettlesOnAWholeItemThatReskinsEveryCardAndPersists) {
  constexpr float kItem = SelectStyle::kWidth * 0.125f;  // finger travel per item
  struct Case {
    bool back;
    int stored;
    float dx;  // finger travel, right positive
    int settled;
  };
  const Case cases[] = {
      {false, 0, -(2 * kItem + 10), 2},  // two items and a bit to the left
      {false, 1, -1000, 5},              // past the last item
      {true, 3, 1000, 0},                // past the first
      {true, 3, 10, 2},                  // any part of an item to the right goes one to the left
      {true, 3, -0.6f * kItem, 3},       // less than an item to the left snaps back
  };
  startBet();
  DataManager* store = DataManager::getInstance();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.back ? "back" : "front") + " from " + std::to_string(k.stored) + " by " +
                 std::to_string(k.dx));
    if (k.back)
      store->setCardBack(k.stored);
    else
      store->setCardFront(k.stored);
    open("setting");
    setting* dialog = one<setting>();
    ASSERT_NE(dialog, nullptr);
    SelectStyle* carousel = k.back ? dialog->getBackCarousel() : dialog->getFrontCarousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_FLOAT_EQ(carousel->getIndex(), static_cast<float>(k.stored));
    for (Solitaire* card : cards()) {
      ASSERT_EQ(k.back ? card->getBackSkin() : card->getFrontSkin(), k.stored) << "opening re-applies the stored style";
    }
    // Chosen by the other carousel or the dialog's opening: the other style is left alone.
    const int otherBefore = k.back ? store->getCardFront() : store->getCardBack();

    const eng::Vec2 middle = carousel->convertToWorldSpace({SelectStyle::kWidth / 2, SelectStyle::kHeight / 2});
    app().drag(middle, {middle.x + k.dx, middle.y});
    EXPECT_FLOAT_EQ(carousel->getIndex(), static_cast<float>(k.settled)) << "snapped on release";
    app().advance(0.25f);
    EXPECT_EQ(k.back ? store->getCardBack() : store->getCardFront(), k.stored) << "chosen only once the snap ends";
    app().advance(0.1f);
    EXPECT_EQ(k.back ? store->getCardBack() : store->getCardFront(), k.settled);
    EXPECT_EQ(k.back ? store->getCardFront() : store->getCardBack(), otherBefore);
    EXPECT_EQ(carousel->getChosenItem(), carousel->getItems()[static_cast<size_t>(k.settled)]);
    std::vector<Solitaire*> all = cards();
    ASSERT_EQ(all.size(), 52u);
    for (Solitaire* card : all) {
      ASSERT_EQ(k.back ? card->getBackSkin() : card->getFrontSkin(), k.settled) << "card " << card->getIndex();
    }
    tapNode("settings_root/setting/close");
    ASSERT_EQ(one<setting>(), nullptr);
  }
}

TEST_F(StyleCarousel, ATouchDuringTheSnapStopsItWhereItIsAndTheNextReleaseSnapsFromThere) {
  startBet();
  open("setting");
  SelectStyle* front = one<setting>()->getFrontCarousel();
  ASSERT_NE(front, nullptr);
  const eng::Vec2 middle = front->convertToWorldSpace({SelectStyle::kWidth / 2, SelectStyle::kHeight / 2});
  app().drag(middle, {middle.x - 3 * SelectStyle::kWidth * 0.125f - 5, middle.y});
  app().advance(0.1f);
  app().press(middle);
  const float stoppedAt = front->getItems()[3]->getPositionX();
  app().advance(0.3f);
  EXPECT_FLOAT_EQ(front->getItems()[3]->getPositionX(), stoppedAt) << "held where the touch caught it";
  EXPECT_EQ(DataManager::getInstance()->getCardFront(), 0) << "nothing chosen while the finger is down";
  app().release(middle);
  app().advance(0.35f);
  EXPECT_FLOAT_EQ(front->getItems()[3]->getPositionX(), SelectStyle::kWidth / 2);
  EXPECT_EQ(DataManager::getInstance()->getCardFront(), 3);
}

}  // namespace
}  // namespace dialogs_test
