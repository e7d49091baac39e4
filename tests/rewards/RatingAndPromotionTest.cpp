// The rate-the-game dialog and the promotion page on the home screen, driven through their own buttons:
// what the player is paid, what is reported and which store pages are opened through the host.
#include <set>
#include <string>
#include <vector>

#include "engine/Host.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/PageView.h"
#include "tests/dialogs/DialogFixture.h"

#include "SDKManager.h"
#include "StoreLinks.h"
#include "ads.h"
#include "rate.h"

namespace {

// Taps the real buttons, lets the scene clock run, and then compares three traces: the links
// handed to the host, the recorded analytics events and the diamond balance. The host's gotoURL
// method is replaced by a callback that stores the link in the fixture, so no store page opens.
// That callback points to the fixture and has to be removed before the fixture goes away. The
// rating tests add the dialog to the scene themselves, while the promotion page is fetched through
// Command. The parser for the list of apps is tested at the end without a fixture.
class RatingAndPromotion : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    eng::host::registerMethod(SDKManager::kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V",
                              [this](const std::string* url) { links.push_back(url ? *url : "<none>"); });
  }
  void TearDown() override {
    eng::host::clearMethods();
    DialogTest::TearDown();
  }

  // Taps the middle: a node of 100 by 40 is hit at (50, 20) in its own space, converted to world
  // space. A failed assertion here leaves this helper but not the calling test.
  void tapOn(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    app().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    app().step();
  }

  // May return null, which the tests assert on; ASSERT macros can't be used in a function that
  // returns a value.
  rate* showRate() {
    rate* dialog = rate::create();
    if (dialog != nullptr) scene()->addChild(dialog, 30);
    app().advance(0.3f);  // the pop-in
    return dialog;
  }

  // The analytics events of one id, as attribute maps.
  std::vector<std::map<std::string, std::string>> events(const std::string& id) const {
    std::vector<std::map<std::string, std::string>> out;
    for (const auto& r : AnalyticsRecorder::getInstance().ofKind("event"))
      if (r.id == id) out.push_back(r.attributes);
    return out;
  }

  // Asked for anew on each call, because replacing the scene also replaces the page. Tests check
  // it for null before they use pageView or markedDot, which don't.
  ads* page() const { return Command::getInstance()->getADS(); }
  eng::ui::PageView* pageView() const { return dynamic_cast<eng::ui::PageView*>(page()->findChild("page")); }
  // The page whose dot is filled.
  int markedDot() const {
    const eng::SpriteFrame* filled = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("10-shixin.png");
    int marked = -1;
    for (int i = 0; i < 4; ++i) {
      auto* dot = dynamic_cast<eng::Sprite*>(page()->findChild("point_" + std::to_string(i)));
      // Frames are compared by pointer. The null check keeps a dot without a frame from matching
      // when the filled frame itself isn't found. With dots 1 and 3 filled, marked goes from -1 to
      // 1 to -2 and stays there; with none filled it remains -1.
      if (dot != nullptr && dot->getSpriteFrame() != nullptr && dot->getSpriteFrame() == filled)
        marked = marked == -1 ? i : -2;  // -2: more than one
    }
    return marked;
  }

  std::vector<std::string> links;
};

TEST_F(RatingAndPromotion, LaterClosesTheQuestionAndGrantsNothing) {
  const long long diamonds = numManager::getInstance()->getdiamon_num();
  rate* dialog = showRate();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->findChild("rate_over")->isVisible());
  tapOn(dialog->findChild("later"));
  EXPECT_EQ(one<rate>(), nullptr);
  EXPECT_EQ(effects().back(), "button_close.mp3");
  // Longer than the two seconds after which the thanks would come, so a late payment or link would
  // show up below.
  app().advance(3.0f);
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), diamonds);
  EXPECT_TRUE(links.empty());
  EXPECT_FALSE(DataManager::getInstance()->getRated());
  // The whole list is compared: showing the dialog is reported, choosing "later" adds nothing.
  EXPECT_EQ(events("05Rating"), (std::vector<std::map<std::string, std::string>>{{{"rating", "popup"}}}));
}

TEST_F(RatingAndPromotion, OkOpensTheStorePageThanksTwoSecondsLaterAndCollectPaysOnce) {
  numManager* economy = numManager::getInstance();
  const long long diamonds = economy->getdiamon_num();
  rate* dialog = showRate();
  ASSERT_NE(dialog, nullptr);
  tapOn(dialog->findChild("ok"));
  EXPECT_EQ(links, (std::vector<std::string>{StoreLinks::ownStorePage()}));
  EXPECT_EQ(links[0].rfind("https://", 0), 0u);
  EXPECT_TRUE(DataManager::getInstance()->getRated()) << "a player who rated is not asked again";
  // The store covers the game: the scene clock stands, the thanks wait for the player's return.
  app().enterBackground();
  app().enterForeground();
  tapOn(dialog->findChild("ok"));
  tapOn(dialog->findChild("later"));  // the question waits for the thanks and cannot be dismissed now
  EXPECT_EQ(links.size(), 1u);
  ASSERT_EQ(one<rate>(), dialog);
  // Together with the 0.3 seconds further down this brackets the two-second mark: still the
  // question at about 1.8, the thanks by about 2.1.
  app().advance(1.8f);
  EXPECT_FALSE(dialog->findChild("rate_over")->isVisible());
  // The "rate" event comes with the thanks, not with the tap on ok, so at this point there is just
  // the popup event.
  EXPECT_EQ(events("05Rating").size(), 1u);
  app().advance(0.3f);
  EXPECT_FALSE(dialog->findChild("rate")->isVisible());
  EXPECT_TRUE(dialog->findChild("rate_over")->isVisible());
  EXPECT_EQ(events("05Rating"),
            (std::vector<std::map<std::string, std::string>>{{{"rating", "popup"}}, {{"rating", "rate"}}}));
  EXPECT_EQ(economy->getdiamon_num(), diamonds) << "paid on collect, not before";

  app().advance(0.3f);
  eng::Node* collect = dialog->findChild("collect");
  const eng::Size size = collect->getContentSize();
  // Worked out once before both taps. tapOn would step the game in between, and the second tap
  // would no longer be a quick double tap.
  const eng::Vec2 at = collect->convertToWorldSpace({size.width / 2, size.height / 2});
  app().tap(at);
  app().tap(at);  // a double tap
  app().advance(1.0f);
  EXPECT_EQ(one<rate>(), nullptr);
  // Exactly one payment of 100; paying for both taps would give 200. The next line checks that the
  // stored balance agrees with the one in memory.
  EXPECT_EQ(economy->getdiamon_num(), diamonds + 100);
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), diamonds + 100);
}

TEST_F(RatingAndPromotion, TheFirstPageIsDrawnAtRandomWithItsDotMarked) {
  ASSERT_NE(page(), nullptr);
  std::set<int> firsts;
  // Stops early once the four pages have been seen. If they are equally likely, 64 draws miss one
  // of them about 4 times in 100 million runs.
  for (int i = 0; i < 64 && firsts.size() < 4; ++i) {
    eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
    app().step();
    ASSERT_NE(page(), nullptr);
    const int shown = static_cast<int>(pageView()->getCurrentPageIndex());
    EXPECT_EQ(page()->getCurrentPage(), shown);
    EXPECT_EQ(markedDot(), shown);
    // Page 2 of a view 600 wide has to be at offset 1200 after a single step, which leaves no time
    // for a slide.
    EXPECT_FLOAT_EQ(pageView()->getScrollOffset(), shown * pageView()->getContentSize().width) << "shown at once";
    firsts.insert(shown);
  }
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RatingAndPromotion, ThePageTurnsEveryTenSecondsWrapsAndGoesOnFromASwipedPage) {
  ASSERT_NE(page(), nullptr);
  pageView()->setCurrentPageIndex(2);
  // The view and the page are both told, so that the shown page and the dots start from the same
  // index.
  page()->updatePoint(2);
  const float width = pageView()->getContentSize().width;
  app().advance(10.05f);
  const int afterFirst = page()->getCurrentPage();
  // Counts from the page actually reached: from page 3 one turn of 10 seconds leads to 0, from
  // page 2 two turns do.
  app().advance(10.0f * (4 - afterFirst));  // on to the last page, then one more turn wraps
  int seen = page()->getCurrentPage();
  EXPECT_EQ(seen, 0) << "the last page wraps to the first";
  EXPECT_EQ(markedDot(), 0);
  app().advance(1.0f);
  EXPECT_FLOAT_EQ(pageView()->getScrollOffset(), 0.0f);

  // A swipe to the next page moves the dots at once; the next turn goes on from there after its full time.
  const eng::Vec2 middle = pageView()->convertToWorldSpace({width / 2, pageView()->getContentSize().height / 2});
  app().advance(4.0f);
  // Goes from the middle of the view 40% of its width to the left, ending at 10% and so still
  // inside the view.
  app().drag(middle, middle + eng::Vec2{-width * 0.4f, 0});
  EXPECT_EQ(page()->getCurrentPage(), 1);
  EXPECT_EQ(markedDot(), 1);
  // More than five seconds of the old wait had passed before the swipe. Still being on page 1 now
  // shows that the swipe started the count again; 9.5 + 0.6 seconds then passes the ten.
  app().advance(9.5f);
  EXPECT_EQ(page()->getCurrentPage(), 1);
  app().advance(0.6f);
  EXPECT_EQ(page()->getCurrentPage(), 2);
  EXPECT_EQ(markedDot(), 2);
}

TEST_F(RatingAndPromotion, EachPanelsButtonReportsItsAppAndOpensItsStorePage) {
  ASSERT_NE(page(), nullptr);
  const auto& apps = StoreLinks::promotedApps();
  // Has to stop the test, because the loop indexes four entries.
  ASSERT_EQ(apps.size(), 4u);
  std::set<std::string> ids;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    pageView()->setCurrentPageIndex(i);
    page()->updatePoint(i);
    app().step();
    // Emptied for each panel, so the comparison sees the link of this tap alone. The events are
    // left to add up and are counted after the loop.
    links.clear();
    tapOn(page()->findChild("ad_" + std::to_string(i + 1)));
    EXPECT_EQ(links, (std::vector<std::string>{apps[i].link}));
    ASSERT_FALSE(events("08Moreapp").empty());
    EXPECT_EQ(events("08Moreapp").back(), (std::map<std::string, std::string>{{"app", apps[i].id}}));
    EXPECT_EQ(apps[i].link.rfind("https://", 0), 0u);
    ids.insert(apps[i].id);
  }
  EXPECT_EQ(ids.size(), 4u) << "four different apps";
  EXPECT_EQ(events("08Moreapp").size(), 4u);
}

TEST(StoreLinksTest, PromotedAppsAreReadFromTheBuildsList) {
  // Spaces around an entry are trimmed and the empty one between the two commas is dropped, which
  // leaves "a.b", "c" and "d". The link is the prefix followed by the id.
  const auto apps = StoreLinks::parsePromotedApps(" a.b , c,,d ", "https://s/?id=");
  ASSERT_EQ(apps.size(), 3u);
  EXPECT_EQ(apps[0].id, "a.b");
  EXPECT_EQ(apps[0].link, "https://s/?id=a.b");
  EXPECT_EQ(apps[2].link, "https://s/?id=d");
  EXPECT_TRUE(StoreLinks::parsePromotedApps("", "x").empty());
}

}  // namespace
