/*
 * Drives a page view with simulated drags, taps and presses and follows its page index, scroll
 * offset and events. The index changes and the event fires as soon as a turn is decided, while the
 * offset catches up during the scroll, so the tests advance the clock by the scroll time before
 * they check where the pages ended up. The fixture's listener records the index at each event, and
 * one counter collects the clicks of the buttons on all pages.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

using eng::Size;
using eng::Vec2;
using eng::ui::PageView;

namespace {

class PageViewTest : public UiTest {
 protected:
  // Four full-width pages 300 high at y = 400; each page has a button in its middle.
  void SetUp() override {
    UiTest::SetUp();
    pv = PageView::create();
    pv->setPosition(0, 400);
    pv->setContentSize(Size(852, 300));
    for (int i = 0; i < 4; ++i) {
      auto* page = eng::ui::Panel::create();
      page->setContentSize(Size(852, 300));
      auto* b = eng::ui::Button::create("btn.png");
      b->setPosition(426, 150);
      b->addClickEventListener([this](eng::Ref*) { buttonClicks++; });
      page->addChild(b);
      pv->addPage(page);
    }
    pv->addEventListener([this](eng::Ref* sender, PageView::EventType) {
      EXPECT_EQ(sender, pv);
      // Reading the index inside the callback shows that it already holds the new page when the
      // event fires.
      turns.push_back(pv->getCurrentPageIndex());
    });
    scene()->addChild(pv);
  }
  PageView* pv = nullptr;
  std::vector<long> turns;
  int buttonClicks = 0;
};

TEST_F(PageViewTest, SwipeTurnsOnePageAndFiresTheEventAtOnce) {
  // 200 to the left is well under half of the 852 page width and still turns the page; the 20 in
  // the next test does not.
  headless->drag(Vec2(700, 500), Vec2(500, 500));
  EXPECT_EQ(pv->getCurrentPageIndex(), 1);
  EXPECT_EQ(turns, std::vector<long>{1});
  // The event has been recorded by now although the animation is still running.
  EXPECT_TRUE(pv->isScrolling());
  headless->advance(PageView::kScrollSeconds);
  EXPECT_FALSE(pv->isScrolling());
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), 852);  // ends exactly on the page
  EXPECT_FLOAT_EQ(pv->getPages()[1]->getPositionX(), 0);
  EXPECT_FLOAT_EQ(pv->getPages()[2]->getPositionX(), 852);
  headless->drag(Vec2(200, 500), Vec2(400, 500));  // back to the right
  headless->advance(PageView::kScrollSeconds);
  EXPECT_EQ(pv->getCurrentPageIndex(), 0);
  EXPECT_EQ(turns, (std::vector<long>{1, 0}));
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), 0);
}

TEST_F(PageViewTest, ShortDragsAndDragsPastTheEndsStay) {
  headless->drag(Vec2(700, 500), Vec2(680, 500));
  headless->advance(PageView::kScrollSeconds);
  EXPECT_EQ(pv->getCurrentPageIndex(), 0);
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), 0);
  headless->drag(Vec2(100, 500), Vec2(700, 500));  // nothing before page 0
  headless->advance(PageView::kScrollSeconds);
  EXPECT_EQ(pv->getCurrentPageIndex(), 0);
  // Setting the index directly fires no event, which is why the list of turns is still empty at
  // the end.
  pv->setCurrentPageIndex(3);
  headless->drag(Vec2(700, 500), Vec2(100, 500));  // nothing after the last
  headless->advance(PageView::kScrollSeconds);
  EXPECT_EQ(pv->getCurrentPageIndex(), 3);
  EXPECT_TRUE(turns.empty());
  // The view spans y from 400 to 700, so a drag at 900 misses it.
  headless->drag(Vec2(700, 900), Vec2(100, 900));  // above the page view
  EXPECT_EQ(pv->getCurrentPageIndex(), 3);
}

TEST_F(PageViewTest, SwipeStartingOnAPageButtonTurnsInsteadOfClicking) {
  // The button's centre is at y = 400 + 150 = 550, so the drag starts on the button and ends 200
  // to the left.
  headless->drag(Vec2(426, 550), Vec2(226, 550));
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_EQ(turns, std::vector<long>{1});
  headless->advance(PageView::kScrollSeconds);
  // After the scroll, page 1 lies where page 0 was, so the same point hits its button. The single
  // click also shows that the drag left no press pending.
  headless->tap(Vec2(426, 550));  // the second page's button is now in view
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(PageViewTest, ScrollToPageAnimatesAndClamps) {
  pv->scrollToPage(2);
  EXPECT_EQ(turns, std::vector<long>{2});
  headless->step();
  // One frame in, the offset lies strictly between the start and the target, 2 * 852 = 1704, so
  // the scroll does not jump.
  EXPECT_GT(pv->getScrollOffset(), 0);
  EXPECT_LT(pv->getScrollOffset(), 1704);
  headless->advance(PageView::kScrollSeconds);
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), 1704);
  // There are four pages, so 9 is clamped to the last index, 3, and the event reports 3.
  pv->scrollToPage(9);
  EXPECT_EQ(pv->getCurrentPageIndex(), 3);
  pv->scrollToPage(3);  // no change, no event
  EXPECT_EQ(turns, (std::vector<long>{2, 3}));
  // A touch during the scroll stops it where it is; the release snaps from there.
  headless->press(Vec2(400, 500));
  const float held = pv->getScrollOffset();
  // Half a second passes with the finger down, and the offset must not move at all.
  headless->advance(0.5f);
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), held);
  headless->release(Vec2(400, 500));
  headless->advance(PageView::kScrollSeconds);
  // Which page the release snaps to is left open. The offset only has to match the index exactly,
  // so the view never rests between two pages.
  EXPECT_FLOAT_EQ(pv->getScrollOffset(), 852 * pv->getCurrentPageIndex());
}

}  // namespace
