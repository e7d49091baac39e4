/*
 * Feeds layout JSON to LayoutLoader and checks the node tree, the widget properties and the log
 * lines that come out. The UiTest fixture supplies a running headless scene, three sprite frames
 * and the captured `logs`, so a frame name such as "btn.png" resolves without picture files.
 * Layouts that load are checked by geometry or getters, while refused ones must give null and
 * exactly one log line. Because `logs` grows for the whole of a test, loops over several layouts
 * clear it before each load.
 */
#include <filesystem>

#include "UiFixture.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using eng::LayoutLoader;
using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

namespace {

// A screen as the game's layouts are written: a stretched background, a centred dialog, a button pinned to
// the top-right corner, a full-width bar, and a fixed 852-wide band of content.
const char* const kScreen = R"({
  "kind": "node", "name": "screen",
  "children": [
    {"kind": "sprite", "name": "bg", "frame": "box.png", "ppos": [0.5, 0.5], "psize": [1, 1], "fill": "cover"},
    {"kind": "sprite", "name": "stretched", "frame": "box.png", "anchor": [0, 0], "psize": [1, 1]},
    {"kind": "panel", "name": "dialog", "ppos": [0.5, 0.5], "size": [600, 700], "anchor": [0.5, 0.5],
     "color": "#203040e0", "radius": 20,
     "children": [
       {"kind": "button", "name": "close", "normal": "btn.png", "ppos": [1, 1], "pos": [-60, -30]},
       {"kind": "loadingbar", "name": "bar", "frame": "bar.png", "ppos": [0.5, 0], "y": 50, "psize": [1, 0],
        "size": [-40, 20], "percent": 40}
     ]},
    {"kind": "button", "name": "corner", "normal": "btn.png", "ppos": [1, 1], "pos": [-60, -30], "z": 5},
    {"kind": "node", "name": "band", "band": 852,
     "children": [ {"kind": "image", "name": "middle", "frame": "box.png", "pos": [426, 100]},
                   {"kind": "image", "name": "left", "frame": "box.png", "pos": [136.5, 100]} ]}
  ]
})";

// Runs the same checks at several screen widths. The width must reach the UiTest constructor,
// because SetUp opens the headless app with it.
class LayoutAtWidth : public UiTest, public ::testing::WithParamInterface<int> {
 protected:
  // GetParam is static and gtest sets the parameter before it builds the test object, so it can be
  // read here although the WithParamInterface base is constructed after UiTest.
  LayoutAtWidth() : UiTest(GetParam()) {}
};

TEST_P(LayoutAtWidth, StretchesBackgroundsPinsCornersAndCentresTheBand) {
  const float w = static_cast<float>(GetParam());
  // Every horizontal expectation below is computed from w, so a different visible width would make
  // them all meaningless; hence the fatal assertion.
  ASSERT_FLOAT_EQ(visible().width, w);
  Node* root = LayoutLoader::loadFromString(kScreen, visible(), "screen.lyt");
  // back() on an empty vector is undefined, so the log is asked only when it holds a line.
  ASSERT_NE(root, nullptr) << (logs.empty() ? "" : logs.back());
  scene()->addChild(root);
  EXPECT_EQ(root->getContentSize(), Size(w, 1136));

  // "cover" keeps the square picture square and covers the whole screen.
  Rect bg = worldBox(root->getChildByName("bg"));
  // The cover scale follows the longer side, so the picture may hang over on the other axis and
  // the edges are tested as bounds. At 852 the square is 1136 wide and starts at 426 - 568 = -142;
  // at 1704 it is 1704 on each side and hangs over in height instead.
  EXPECT_LE(bg.getMinX(), 0.01f);
  EXPECT_GE(bg.getMaxX(), w - 0.01f);
  EXPECT_LE(bg.getMinY(), 0.01f);
  EXPECT_GE(bg.getMaxY(), 1135.99f);
  EXPECT_NEAR(bg.size.width, bg.size.height, 0.01f);
  EXPECT_NEAR(bg.getMidX(), w / 2, 0.01f);
  // A plain stretch fills the screen exactly.
  Rect stretched = worldBox(root->getChildByName("stretched"));
  EXPECT_NEAR(stretched.size.width, w, 0.01f);
  EXPECT_NEAR(stretched.size.height, 1136, 0.01f);

  Rect dialog = worldBox(root->getChildByName("dialog"));
  EXPECT_NEAR(dialog.getMidX(), w / 2, 0.01f);
  // 568 is half of the fixed height of 1136; only the width varies between the runs.
  EXPECT_NEAR(dialog.getMidY(), 568, 0.01f);
  // With "size" and no "psize" the dialog does not scale with the screen. At 639 it still fits,
  // with 19.5 left on either side.
  EXPECT_EQ(dialog.size, Size(600, 700));

  // Pinned: 60 from the right edge and 30 from the top, whatever the width; inside the dialog likewise.
  Rect corner = worldBox(root->getChildByName("corner"));
  EXPECT_NEAR(corner.getMidX(), w - 60, 0.01f);
  EXPECT_NEAR(corner.getMidY(), 1136 - 30, 0.01f);
  EXPECT_EQ(corner.size, Size(100, 40));
  EXPECT_EQ(root->getChildByName("corner")->getLocalZOrder(), 5);
  // "close" is a child of the dialog, not of root, so it is fetched with findChild instead of
  // getChildByName.
  Rect close = worldBox(root->findChild("close"));
  // The share [1, 1] is taken of the parent's box, here the dialog. At 852 its right edge is 426 +
  // 300 = 726, which puts the button's centre at 666.
  EXPECT_NEAR(close.getMidX(), dialog.getMaxX() - 60, 0.01f);
  EXPECT_NEAR(close.getMidY(), dialog.getMaxY() - 30, 0.01f);

  // Share plus offset per axis: the dialog's width minus 40, 20 high, 50 up.
  Node* bar = root->findChild("bar");
  // Size is parent size times "psize" plus "size", per axis: 600 * 1 - 40 = 560 and 700 * 0 + 20 =
  // 20.
  EXPECT_EQ(bar->getContentSize(), Size(560, 20));
  EXPECT_NEAR(worldBox(bar).getMidY(), dialog.getMinY() + 50, 0.01f);
  EXPECT_FLOAT_EQ(dynamic_cast<eng::ui::LoadingBar*>(bar)->getPercent(), 40);

  // The band's own coordinates: 426 is the middle of the screen, 136.5 stays 289.5 left of it.
  EXPECT_NEAR(worldBox(root->findChild("middle")).getMidX(), w / 2, 0.01f);
  // 289.5 is 426 - 136.5. The band is centred, so at 639 its own left edge lies off screen at
  // -106.5 and this picture's centre lands at 30.
  EXPECT_NEAR(worldBox(root->findChild("left")).getMidX(), w / 2 - 289.5f, 0.01f);
  // At 639 the centre at 30 minus half of the 60-wide frame gives exactly 0, so this is the
  // tightest case.
  EXPECT_GE(worldBox(root->findChild("left")).getMinX(), 0.0f);  // the safe part shows at 639 too
  // The band keeps its 852 units of width at each screen width and takes its height from the
  // parent.
  EXPECT_EQ(root->getChildByName("band")->getContentSize(), Size(852, 1136));
  // The message is evaluated only when the expectation fails, and then there is a line for front()
  // to return.
  EXPECT_TRUE(logs.empty()) << logs.front();
}

// One width narrower than the 852 band, one equal to it and one twice as wide, so the band is cut,
// exact and surrounded in turn.
INSTANTIATE_TEST_SUITE_P(VisibleWidths, LayoutAtWidth, ::testing::Values(639, 852, 1704));

// One layout sets many properties at once and each is read back through the widget's getters. The
// tree is never added to a scene, so shares are resolved against the size handed to the loader
// alone.
TEST_F(UiTest, LayoutBuildsEveryKindWithItsProperties) {
  // The raw string is closed and reopened around testFont(), because the font's path depends on
  // which resources exist. The path goes into the JSON unescaped, so it must not contain quotes or
  // backslashes.
  const std::string json = R"({"kind": "node", "children": [
    {"kind": "button", "name": "play", "normal": "btn.png", "title": "PLAY", "font": ")" +
                           testFont() +
                           R"(", "fontSize": 30, "titleColor": [10, 20, 30], "bright": false, "enabled": false,
     "pressScale": 1.2, "size": [200, 80], "scale": [2, 0.5], "rotation": 15, "opacity": 128, "tag": 7,
     "visible": false},
    {"kind": "text", "name": "t", "text": "Hello", "font": ")" +
                           testFont() +
                           R"(", "fontSize": 20, "color": "#11223344", "outline": {"color": "#000000", "width": 2},
     "anchor": [0, 1]},
    {"kind": "panel", "name": "p", "color": [1, 2, 3, 4], "radius": 9, "frame": "box.png", "slice": [5, 5, 5, 5],
     "psize": [0.5, 0.25], "touch": true, "swallow": false},
    {"kind": "pageview", "name": "pv", "psize": [1, 0], "h": 300, "page": 1,
     "children": [{"kind": "panel", "name": "P1"}, {"kind": "panel", "name": "P2"}, {"kind": "panel", "name": "P3"}]}
  ]})";
  Node* root = LayoutLoader::loadFromString(json, Size(852, 1136), "kinds.lyt");
  ASSERT_NE(root, nullptr) << (logs.empty() ? "" : logs.back());

  auto* play = dynamic_cast<eng::ui::Button*>(root->findChild("play"));
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getTitleText(), "PLAY");
  EXPECT_FLOAT_EQ(play->getTitleFontSize(), 30);
  EXPECT_EQ(play->getTitleColor(), eng::Color3B(10, 20, 30));
  EXPECT_FALSE(play->isBright());
  EXPECT_FALSE(play->isEnabled());
  EXPECT_FLOAT_EQ(play->getPressScale(), 1.2f);
  // The content size is the box before scaling; "scale" [2, 0.5] shows up in the scale getters and
  // leaves 200 x 80 alone.
  EXPECT_EQ(play->getContentSize(), Size(200, 80));
  EXPECT_FLOAT_EQ(play->getScaleX(), 2);
  EXPECT_FLOAT_EQ(play->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(play->getRotation(), 15);
  EXPECT_EQ(play->getOpacity(), 128);
  EXPECT_EQ(play->getTag(), 7);
  EXPECT_FALSE(play->isVisible());
  // "enabled": false does not clear the touch flag; the two are held separately, so enabling the
  // button again makes it touchable without further calls.
  EXPECT_TRUE(play->isTouchEnabled());

  auto* t = dynamic_cast<eng::ui::Text*>(root->findChild("t"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getString(), "Hello");
  // In the eight-digit form the last pair is the alpha, here 0x44.
  EXPECT_EQ(t->getTextColor(), eng::Color4B(0x11, 0x22, 0x33, 0x44));
  EXPECT_EQ(t->getAnchorPoint(), Vec2(0, 1));
  // The layout gives this text no size, so the width has to come from measuring the string with
  // the font.
  EXPECT_GT(t->getContentSize().width, 0);

  auto* p = dynamic_cast<eng::ui::Panel*>(root->findChild("p"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getBackGroundColor(), eng::Color4B(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(p->getCornerRadius(), 9);
  EXPECT_NE(p->getBackGroundImage(), nullptr);
  // Half of 852 and a quarter of 1136.
  EXPECT_EQ(p->getContentSize(), Size(426, 284));
  // No "anchor" is given here, so this is a panel's default, the bottom-left corner. That is why
  // the dialog in kScreen has to ask for [0.5, 0.5].
  EXPECT_EQ(p->getAnchorPoint(), Vec2(0, 0));
  EXPECT_TRUE(p->isTouchEnabled());
  EXPECT_FALSE(p->isSwallowTouches());

  auto* pv = dynamic_cast<eng::ui::PageView*>(root->findChild("pv"));
  ASSERT_NE(pv, nullptr);
  ASSERT_EQ(pv->getPages().size(), 3u);
  // Page numbers count from 0, so "page": 1 shows the second page, "P2".
  EXPECT_EQ(pv->getCurrentPageIndex(), 1);
  // Pages without a size take the page view's; they lie side by side, the current one in view.
  EXPECT_EQ(pv->getPages()[2]->getContentSize(), Size(852, 300));
  // Page i lies at (i - current) * 852, which gives -852, 0 and 852 with page 1 current.
  EXPECT_FLOAT_EQ(pv->getPages()[0]->getPositionX(), -852);
  EXPECT_FLOAT_EQ(pv->getPages()[1]->getPositionX(), 0);
  EXPECT_FLOAT_EQ(pv->getPages()[2]->getPositionX(), 852);
  EXPECT_TRUE(logs.empty()) << logs.front();
}

// Two nodes share the name "ok" at different depths, so the results show the search order and not
// just that something was found. Entries without a "kind" load as plain nodes.
TEST_F(UiTest, FindsNodesDirectlyAndDeep) {
  Node* root = LayoutLoader::loadFromString(R"({"name": "root", "children": [
      {"name": "a", "children": [{"name": "deep", "children": [{"kind": "button", "name": "ok", "normal": "btn.png"}]}]},
      {"name": "b", "children": [{"name": "ok"}]}]})",
                                            visible(), "find.lyt");
  ASSERT_NE(root, nullptr);
  scene()->addChild(root);
  // The node the search starts from can itself be the match.
  EXPECT_EQ(eng::ui::findWidget(root, "root"), root);
  EXPECT_EQ(eng::ui::findWidget(root, "a"), root->getChildByName("a"));
  // Depth-first: the "ok" under "a" comes before the one under "b".
  Node* ok = eng::ui::findWidget(root, "ok");
  // Only the "ok" under "deep" is a button, so the cast tells which of the two was found.
  ASSERT_NE(dynamic_cast<eng::ui::Button*>(ok), nullptr);
  EXPECT_EQ(ok->getParent()->getName(), "deep");
  // Starting lower down limits the search to that subtree, which is how the second "ok" is
  // reached.
  EXPECT_EQ(eng::ui::findWidget(root->getChildByName("b"), "ok")->getParent()->getName(), "b");
  EXPECT_EQ(eng::ui::findWidget(root, "nothing"), nullptr);
  EXPECT_EQ(eng::ui::findWidget(nullptr, "ok"), nullptr);
  // The path leaves out "a", so a step in a headless path may skip levels of the tree.
  EXPECT_EQ(headless->find("root/deep/ok"), ok);
}

// Wrong types, values out of range and unknown kinds refuse the whole layout, however deep the bad
// node sits. The one log line must name the file and the cause.
TEST_F(UiTest, MalformedLayoutsLogOneLineAndGiveNull) {
  // `says` is a fragment looked for within the log line, not the full text.
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"", "not JSON"},
      {"{\"kind\": \"node\",", "not JSON"},
      {"[1, 2]", "root must be an object"},
      {R"({"kind": "window"})", "unknown kind \"window\""},
      {R"({"children": [{"name": "x", "pos": [1]}]})", "x: \"pos\" must be [x, y]"},
      {R"({"children": [{"name": "x", "pos": "1,2"}]})", "\"pos\" must be [x, y]"},
      {R"({"children": {"name": "x"}})", "\"children\" must be an array"},
      {R"({"children": [7]})", "a node must be an object"},
      {R"({"children": [{"kind": "panel", "color": "#12345"}]})", "\"color\" must be"},
      {R"({"children": [{"kind": "panel", "color": [300, 0, 0]}]})", "\"color\" must be"},
      {R"({"children": [{"name": "v", "visible": 1}]})", "\"visible\" must be true or false"},
      {R"({"children": [{"kind": "text", "text": 5}]})", "\"text\" must be a text"},
      {R"({"children": [{"kind": "pageview", "children": [{"kind": "sprite"}]}]})", "pages of a page view"},
      {R"({"children": [{"kind": "loadingbar", "direction": "up"}]})", "\"direction\" must be left or right"},
      {R"({"children": [{"name": "n", "size": [-10, 5]}]})", "size comes out negative"},
      {R"({"children": [{"name": "s", "band": 0}]})", "\"band\" must be a width above 0"},
      {R"({"timeline": {"tracks": [{"node": "a", "frames": [{"frame": 5}, {"frame": 5}]}]}})", "increasing"},
      {R"({"timeline": {"tracks": [{"node": "a", "frames": [{"scale": 2}]}]}})", "needs \"frame\""},
      {R"({"timeline": {"fps": 0, "tracks": []}})", "\"fps\" must be above 0"},
  };
  for (const Case& c : cases) {
    logs.clear();
    EXPECT_EQ(LayoutLoader::loadFromString(c.json, visible(), "bad.lyt"), nullptr) << c.json;
    // Fatal because logs[0] is read next. A count of exactly one also shows that the enclosing
    // levels do not report the same error again.
    ASSERT_EQ(logs.size(), 1u) << c.json;
    EXPECT_NE(logs[0].find("layout bad.lyt"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find(c.says), std::string::npos) << c.json << " -> " << logs[0];
  }
  logs.clear();
  EXPECT_EQ(LayoutLoader::load("UI/no_such_layout.lyt", visible()), nullptr);
  // Counted before loadTimeline is asked for the same name, so that only the line from load is in
  // the log.
  EXPECT_EQ(logsWith("no_such_layout.lyt").size(), 1u);
  EXPECT_EQ(LayoutLoader::loadTimeline("UI/no_such_layout.lyt"), nullptr);
  // A valid layout without a "timeline" gives null from the timeline loader too, with a line
  // saying so.
  EXPECT_EQ(LayoutLoader::loadTimelineFromString(R"({"kind": "node"})", "plain.lyt"), nullptr);
  EXPECT_EQ(logsWith("plain.lyt: no \"timeline\"").size(), 1u);
  headless->step();  // whatever was half built goes with the pool
}

// Damaged or hostile files: nesting that would run the stack out, and names that lead out of the resources.
TEST_F(UiTest, DeepNestingAndFilesOutsideTheResourcesAreRefused) {
  // Each level adds one node but two JSON brackets, an object and an array, around an innermost
  // "{}". With 2 levels there are 3 nodes and the brackets go 5 deep, so node depth and JSON depth
  // reach their separate caps at different level counts.
  auto nestedChildren = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
    s += "{}";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
  };
  // Owns its JSON as std::string, since some cases are built at run time.
  struct Case {
    std::string json;
    const char* says;
  } cases[] = {
      {nestedChildren(10000), "nested deeper than"},
      {nestedChildren(100), "nodes nested deeper than"},
      {std::string(200000, '[') + std::string(200000, ']'), "nested deeper than"},
      {R"({"children": [{"kind": "sprite", "file": "../../etc/passwd"}]})", "outside the resources"},
      {R"({"children": [{"kind": "sprite", "file": "/etc/passwd"}]})", "outside the resources"},
      {R"({"children": [{"kind": "particle", "file": "RES/../../spark.plist"}]})", "outside the resources"},
      {R"({"children": [{"kind": "text", "font": "/usr/share/fonts/x.ttf"}]})", "outside the resources"},
      {R"({"children": [{"kind": "text", "charMap": {"image": "..", "glyphW": 1, "glyphH": 1, "first": "0"}}]})",
       "outside the resources"},
  };
  for (const Case& c : cases) {
    logs.clear();
    // The nested cases run to hundreds of thousands of characters, so failures print the first 80;
    // substr returns shorter texts whole.
    EXPECT_EQ(LayoutLoader::loadFromString(c.json, visible(), "bad.lyt"), nullptr) << c.json.substr(0, 80);
    ASSERT_EQ(logs.size(), 1u) << c.json.substr(0, 80);
    EXPECT_NE(logs[0].find(c.says), std::string::npos) << logs[0];
  }
  // Just inside both caps still loads.
  logs.clear();
  // 60 levels make 61 nodes, with brackets 121 deep.
  EXPECT_NE(LayoutLoader::loadFromString(nestedChildren(60), visible(), "deep.lyt"), nullptr);
  EXPECT_TRUE(logs.empty()) << logs.front();
  headless->step();
}

// The counterpart to the malformed layouts: a missing picture or an unknown key costs a log line,
// but the node and its children are kept and the load succeeds.
TEST_F(UiTest, MissingPicturesAndUnknownKeysAreLoggedButTheNodesStay) {
  Node* root = LayoutLoader::loadFromString(R"({"children": [
      {"kind": "sprite", "name": "s", "frame": "nope.png", "children": [{"name": "inner"}]},
      {"kind": "button", "name": "b", "normal": "nope.png", "colour": "#ffffff"}]})",
                                            visible(), "lenient.lyt");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<eng::Sprite*>(root->findChild("s")), nullptr);
  EXPECT_NE(root->findChild("inner"), nullptr);
  EXPECT_NE(dynamic_cast<eng::ui::Button*>(root->findChild("b")), nullptr);
  EXPECT_FALSE(logsWith("nope.png").empty());
  EXPECT_EQ(logsWith("unknown key \"colour\"").size(), 1u);
}

// Every layout the game ships loads at each visible width, without keys the loader does not know (typos).
// Pictures are not checked here: no sprite sheet is loaded.
TEST_F(UiTest, ShippedLayoutsLoadAtEveryWidth) {
  namespace fs = std::filesystem;
  // The files are listed from the build directory but loaded by names such as "UI/x.lyt", which
  // resolve through the search paths the fixture adds.
  const fs::path res = fs::path(SOLITAIRE_BUILD_DIR) / "res";
  std::vector<std::string> files;
  for (const char* dir : {"UI", "Daily"}) {
    // directory_iterator throws on a directory that does not exist, so an absent one is skipped
    // and the check on `files` decides whether anything was found.
    if (!fs::is_directory(res / dir)) continue;
    for (const auto& e : fs::directory_iterator(res / dir)) {
      if (e.path().extension() == ".lyt") files.push_back(std::string(dir) + "/" + e.path().filename().string());
    }
  }
  // Without this, an empty list would let the test pass with no layout checked.
  ASSERT_FALSE(files.empty()) << "no layouts built under " << res;
  for (const std::string& f : files) {
    for (float w : {639.0f, 852.0f, 1704.0f}) {
      logs.clear();
      EXPECT_NE(LayoutLoader::load(f, Size(w, 1136)), nullptr)
          << f << " at " << w << ": " << (logs.empty() ? "" : logs.back());
      // ADD_FAILURE does not stop the test, so one run reports all the unknown keys.
      for (const std::string& line : logsWith("unknown key")) ADD_FAILURE() << line;
    }
  }
}

}  // namespace
