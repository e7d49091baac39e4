// Every layout the game loads holds the nodes the code looks up, with the kind the code expects and the
// visibility it starts with; every frame a layout names exists in the sheets; and each layout renders at the
// narrowest and the widest visible width so that people can look at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

// One table maps layout files to the nodes they have to hold, and most of the tests here walk it:
// one resolves the paths in trees loaded at three widths, one searches the trees for named sprites
// without a frame, and one draws each layout to a PNG through a small application. The test for
// the mirrored pile layouts stands apart and loads its two files by name. Sprite frames are
// registered before any layout is loaded, by the fixture for the tests and again by the
// application when it launches. A new layout is covered by the table-driven tests once it has an
// entry in the table.
enum class Kind { Any, Node, Sprite, Button, Text, LoadingBar, PageView, Widget };

struct Expect {
  std::string path;  // names separated by '/', each found depth-first below the previous one
  Kind kind;
  // The node's own flag, not whether it can be seen on screen: bet_image is expected hidden while
  // bet_image/bet_num_text below it is expected visible.
  bool visible;
};

// The casts also accept subclasses of the wanted type. Any and Node accept whatever they are
// given, even null, so callers check the pointer first.
bool hasKind(eng::Node* n, Kind k) {
  switch (k) {
    case Kind::Any:
    case Kind::Node:
      return true;
    case Kind::Sprite:
      return dynamic_cast<eng::Sprite*>(n) != nullptr;
    case Kind::Button:
      return dynamic_cast<eng::ui::Button*>(n) != nullptr;
    case Kind::Text:
      return dynamic_cast<eng::ui::Text*>(n) != nullptr;
    case Kind::LoadingBar:
      return dynamic_cast<eng::ui::LoadingBar*>(n) != nullptr;
    case Kind::PageView:
      return dynamic_cast<eng::ui::PageView*>(n) != nullptr;
    case Kind::Widget:
      return dynamic_cast<eng::ui::Widget*>(n) != nullptr;
  }
  return false;
}

// Returns null as soon as one name isn't found. For "bet/flip_1/sel_1" the slashes are at 3 and
// 10, so the names looked up are "bet", then "flip_1" from index 4, then "sel_1" from index 11. An
// entry may leave out the levels between two names, because each search goes down the whole
// subtree.
eng::Node* findPath(eng::Node* root, const std::string& path) {
  eng::Node* n = root;
  size_t start = 0;
  while (n && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    n = n->findChild(name);
    // The last name has no slash after it. Without this break, start would become npos + 1, which
    // wraps to 0, and the path would be searched again from its beginning.
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return n;
}

using K = Kind;
// The three props use the same child names, so the prop's name has to lead each path; a search for
// "hong" from the root would stop at whichever prop comes first.
std::vector<Expect> propNodes(const std::string& prop) {
  return {{prop, K::Sprite, true},
          {prop + "/hong", K::Sprite, true},
          {prop + "/hong/prop_num", K::Text, true},
          {prop + "/add", K::Sprite, false}};
}

// Builds a new map on each call and returns it by value, so a test can't change what another one
// expects. The lists name required nodes; extra nodes in a layout go unnoticed.
std::map<std::string, std::vector<Expect>> expectations() {
  std::map<std::string, std::vector<Expect>> m;
  // The reference points into the map, so what is appended below lands in the map's own list.
  // References to std::map elements stay valid when other keys are added.
  auto& game = m["UI/Game_ui.lyt"];
  game = {{"notice", K::Button, true},
          {"setting", K::Button, true},
          {"exit", K::Button, true},
          {"Collect", K::Button, false},
          {"add_flip", K::Sprite, true},
          {"solved", K::Any, false},
          {"nomoremoves", K::Any, false},
          {"date_image", K::Any, false},
          {"date_image/date_text", K::Text, false},
          {"bet_image", K::Any, false},
          {"bet_image/bet_num_text", K::Text, true},
          {"win_image", K::Any, false},
          {"win_image/win_num_text", K::Text, true}};
  for (const char* p : {"freecard", "shuffle", "revoke"}) {
    // Kept in a variable so that begin and end come from the same vector. Three props with four
    // entries each bring the list from 13 to 25.
    auto v = propNodes(p);
    game.insert(game.end(), v.begin(), v.end());
  }
  // Both zones get the same 13 names, so a pile added to one layout has to be added to the other
  // as well. Kind::Node asks for existence and visibility, not for a certain class.
  for (const char* zone : {"UI/Zone_r.lyt", "UI/Zone_l.lyt"}) {
    auto& z = m[zone];
    for (const char* p :
         {"foun1", "foun2", "foun3", "foun4", "tab1", "tab2", "tab3", "tab4", "tab5", "tab6", "tab7", "hand", "waste"})
      z.push_back({p, K::Node, true});
  }
  // Of the two marks, sel_1 starts hidden and sel_3 visible; likewise libao1 starts visible and
  // libao2 hidden.
  m["UI/Start.lyt"] = {{"bet", K::Any, true},
                       {"bet/flip_1", K::Button, true},
                       {"bet/flip_1/sel_1", K::Sprite, false},
                       {"bet/flip_3", K::Button, true},
                       {"bet/flip_3/sel_3", K::Sprite, true},
                       {"bet/play", K::Button, true},
                       {"bet/bet_text", K::Text, true},
                       {"bet/each_text", K::Text, true},
                       {"bet/lose", K::Button, true},
                       {"bet/add", K::Button, true},
                       {"up_1/expbar", K::LoadingBar, true},
                       {"up_1/level_text", K::Text, true},
                       {"up_2", K::Widget, true},
                       {"up_2/coin_text", K::Text, true},
                       {"up_3", K::Widget, true},
                       {"up_3/diamon_text", K::Text, true},
                       {"gift", K::Any, true},
                       {"gift/libao1", K::Sprite, true},
                       {"gift/libao1/hong/num_text", K::Text, true},
                       {"gift/libao2", K::Sprite, false},
                       {"gift/time/time_text", K::Text, true},
                       {"gift/bonus", K::Sprite, true},
                       {"video", K::Any, true},
                       {"video/sale", K::Sprite, true},
                       {"video/Button_1", K::Button, true},
                       {"daily", K::Sprite, true}};
  // The four purchase dialogs share one set of node names. The std::string comes first because two
  // character pointers can't be added; "shuffle" gives "UI/purchase_shuffle.lyt".
  for (const char* p : {"shuffle", "freecard", "revoke", "moreflip"}) {
    m[std::string("UI/purchase_") + p + ".lyt"] = {{"XX", K::Button, true},
                                                   {"purchase/close", K::Button, true},
                                                   {"button/use", K::Sprite, true},
                                                   {"button/use/price", K::Text, true},
                                                   {"diamon/diamond_text", K::Text, true}};
  }
  // Both panels start hidden, so the freshly loaded layout shows neither message, while their
  // children are already visible and appear together with the panel. Both have a child named "ok",
  // which the panel's name in the path keeps apart.
  m["UI/paycoin.lyt"] = {{"payok", K::Any, false},
                         {"payok/coin_text", K::Text, true},
                         {"payok/ok", K::Button, true},
                         {"nomored", K::Any, false},
                         {"nomored/ok", K::Button, true}};
  m["UI/win_bet.lyt"] = {{"win", K::Any, true},
                         {"win/title", K::Sprite, true},
                         {"win/logo", K::Sprite, false},
                         {"win/Particle", K::Any, false},
                         {"win/coin_text", K::Text, true},
                         {"win/coin_text/win_jinbi", K::Sprite, true},
                         {"win/exp_text", K::Text, true},
                         {"win/exp_text/win_jinyan", K::Sprite, true},
                         {"win/collect", K::Button, true}};
  m["UI/win_daily.lyt"] = {
      {"win", K::Any, true}, {"win/diamond_text", K::Text, true}, {"win/collect", K::Button, true}};
  m["UI/win_daily_nodiamond.lyt"] = {{"win", K::Any, true}, {"win/collect", K::Button, true}};
  m["UI/levelup.lyt"] = {{"levelup", K::Sprite, true},
                         {"levelup/coin_text", K::Text, true},
                         {"levelup/diamond_text", K::Text, true},
                         {"levelup/collect", K::Button, true}};
  // The diamond and coin pictures both start hidden; the text and the button don't.
  m["UI/bonus.lyt"] = {{"bonus", K::Sprite, true},
                       {"bonus/diamond", K::Sprite, false},
                       {"bonus/coin", K::Sprite, false},
                       {"bonus/text", K::Text, true},
                       {"bonus/collect", K::Button, true}};
  m["UI/store.lyt"] = {{"XX", K::Widget, true},
                       {"store", K::Any, true},
                       {"store/close", K::Button, true},
                       {"store/watch", K::Sprite, true},
                       {"store/watch/time_text", K::Text, true},
                       {"store/watch/free", K::Sprite, true},
                       {"store/coin_1", K::Sprite, true},
                       {"store/coin_2", K::Sprite, true},
                       {"store/coin_3", K::Sprite, true}};
  for (const char* set : {"UI/set_1.lyt", "UI/set_2.lyt"}) {
    auto& s = m[set];
    // This assignment replaces the whole list, so entries that belong to one of the two files have
    // to be added after the loop.
    s = {{"XX", K::Widget, true},
         {"setting", K::Any, true},
         {"setting/close", K::Button, true},
         {"setting/contact", K::Button, true},
         {"setting/howto", K::Button, true},
         {"setting/front/Panel", K::Widget, true},
         {"setting/back/Panel", K::Widget, true}};
    // The second value is the starting state of the row's "sel" mark. The button is visible in
    // each row, so lefthand differs from the other three in its mark alone.
    for (auto [row, on] : std::vector<std::pair<std::string, bool>>{
             {"sound", true}, {"music", true}, {"lefthand", false}, {"messagepush", true}}) {
      s.push_back({"setting/" + row + "/btn", K::Button, true});
      s.push_back({"setting/" + row + "/sel", K::Sprite, on});
    }
  }
  // set_1 has this row in addition to the shared ones, which makes 17 entries against 15 for
  // set_2.
  m["UI/set_1.lyt"].push_back({"setting/autocollect/btn", K::Button, true});
  m["UI/set_1.lyt"].push_back({"setting/autocollect/sel", K::Sprite, false});
  m["UI/unlockAutoCollect.lyt"] = {{"title", K::Sprite, true},
                                   {"kuang", K::Widget, false},
                                   {"kuang/yes", K::Button, true},
                                   {"kuang/no", K::Button, true}};
  // The assignment runs from right to left: exit_daily gets the list and exit_bet a copy of it, so
  // a later change to one wouldn't reach the other.
  m["UI/exit_bet.lyt"] = m["UI/exit_daily.lyt"] = {{"XX", K::Button, true},
                                                   {"exit", K::Any, true},
                                                   {"exit/yes", K::Button, true},
                                                   {"exit/no", K::Button, true},
                                                   {"exit/close", K::Button, true}};
  m["UI/exit_notice.lyt"] = {{"exit", K::Any, true}, {"exit/ok", K::Button, true}};
  m["UI/cont.lyt"] = {
      {"XX", K::Button, true}, {"cont", K::Any, true}, {"cont/close", K::Button, true}, {"cont/ok", K::Button, true}};
  m["UI/howto.lyt"] = {{"XX", K::Button, true}, {"howto", K::Any, true}, {"howto/close", K::Button, true}};
  // The question starts visible and the thanks panel hidden, with its collect button already
  // visible inside it.
  m["UI/rate.lyt"] = {{"rate", K::Any, true},
                      {"rate/later", K::Button, true},
                      {"rate/ok", K::Button, true},
                      {"rate_over", K::Any, false},
                      {"rate_over/collect", K::Button, true}};
  auto& ads = m["UI/ads.lyt"];
  ads = {{"page", K::PageView, true}};
  // Panels and their buttons count from 1, the dots from 0: the first round asks for Panel_1,
  // Panel_1/ad_1 and point_0, the last for Panel_4, Panel_4/ad_4 and point_3.
  for (int i = 1; i <= 4; ++i) {
    ads.push_back({"Panel_" + std::to_string(i), K::Widget, true});
    ads.push_back({"Panel_" + std::to_string(i) + "/ad_" + std::to_string(i), K::Button, true});
    ads.push_back({"point_" + std::to_string(i - 1), K::Sprite, true});
  }
  // The play button starts visible and replay hidden. "10" and "20" are node names, not indices.
  m["Daily/daily.lyt"] = {{"XX", K::Button, true},
                          {"kuang", K::Any, true},
                          {"kuang/close", K::Button, true},
                          {"kuang/left", K::Button, true},
                          {"kuang/right", K::Button, true},
                          {"kuang/play", K::Button, true},
                          {"kuang/replay", K::Button, false},
                          {"kuang/LoadingBar", K::LoadingBar, true},
                          {"kuang/10", K::Sprite, true},
                          {"kuang/20", K::Sprite, true},
                          {"kuang/text_end", K::Text, true}};
  auto& month = m["Daily/month.lyt"];
  month = {{"month", K::Node, true}, {"month/month_text", K::Text, true}};
  // The cells are named "1" to "42" and have to be visible in the layout itself, before any month
  // is filled in.
  for (int i = 1; i <= 42; ++i) month.push_back({"month/" + std::to_string(i), K::Node, true});
  return m;
}

// Registers RES/000 to RES/003, each a plist with its png. A fifth sheet needs a higher limit
// here, or its frames would count as missing.
void loadSheets() {
  for (int i = 0; i < 4; ++i) {
    char plist[32], png[32];
    std::snprintf(plist, sizeof plist, "RES/%03d.plist", i);
    std::snprintf(png, sizeof png, "RES/%03d.png", i);
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, png);
  }
}

class Layouts : public ::testing::Test {
 protected:
  // A member, so it is constructed before SetUp runs and outlives the test body. GoogleTest makes
  // a new fixture object, and with it a new environment, for each test.
  eng::TestEnvironment env;
  void SetUp() override { loadSheets(); }
};

TEST_F(Layouts, EveryLayoutHoldsTheNodesTheGameLooksUp) {
  for (const auto& [file, nodes] : expectations()) {
    // The tree is loaded anew for each width, so a node that vanishes or changes its visibility at
    // one screen shape is caught.
    for (float width : {639.f, 852.f, 1704.f}) {
      eng::Node* root = eng::LayoutLoader::load(file, {width, 1136});
      ASSERT_NE(root, nullptr) << file;
      for (const Expect& e : nodes) {
        eng::Node* n = findPath(root, e.path);
        // Has to stop the test: hasKind would accept null for Kind::Any, and isVisible needs a
        // node. The two checks after it let the test go on, so one run can list several wrong
        // kinds and flags.
        ASSERT_NE(n, nullptr) << file << ": " << e.path;
        EXPECT_TRUE(hasKind(n, e.kind)) << file << ": " << e.path << " has the wrong kind";
        EXPECT_EQ(n->isVisible(), e.visible) << file << ": " << e.path;
      }
    }
  }
}

// Piles and props are re-parented or read by position in the layer's space, so they sit directly under the
// layout's root; the mirror layout has the same piles on the same rows. (How the table fits the screen is
// checked on the real table.)
TEST_F(Layouts, PileLayoutsMirrorEachOther) {
  const float width = 639;
  eng::Node* right = eng::LayoutLoader::load("UI/Zone_r.lyt", {width, 1136});
  eng::Node* left = eng::LayoutLoader::load("UI/Zone_l.lyt", {width, 1136});
  ASSERT_TRUE(right && left);
  for (const char* p :
       {"foun1", "foun2", "foun3", "foun4", "tab1", "tab2", "tab3", "tab4", "tab5", "tab6", "tab7", "hand", "waste"}) {
    // Unlike findPath, this asks the root for its own child, so a pile nested in some other node
    // fails here even though the test above would find it.
    eng::Node* r = right->getChildByName(p);
    eng::Node* l = left->getChildByName(p);
    ASSERT_TRUE(r && l) << p << " must be a direct child of the root";
    EXPECT_FLOAT_EQ(r->getPositionY(), l->getPositionY()) << p;
  }
  // Mirrored across the width: with the left waste at x = 100, the right one has to be at 539.
  EXPECT_FLOAT_EQ(right->getChildByName("waste")->getPositionX(),
                  width - left->getChildByName("waste")->getPositionX());
  // The waste shares a row with the first foundation. The loop has already matched the heights of
  // both layouts, so this holds for the left one too.
  EXPECT_FLOAT_EQ(right->getChildByName("waste")->getPositionY(), right->getChildByName("foun1")->getPositionY());
}

TEST_F(Layouts, EveryFrameALayoutNamesIsInTheSheets) {
  // Without the sheets nearly any sprite would be reported below; this stops first, with the real
  // cause.
  ASSERT_TRUE(eng::SpriteFrameCache::getInstance().hasFrame("ui/close.png")) << "sheets not built";
  std::vector<std::string> missing;
  // A std::function, because the lambda calls itself by name, which an auto variable wouldn't
  // allow while it is being initialized.
  std::function<void(eng::Node*, const std::string&)> walk = [&](eng::Node* n, const std::string& file) {
    // Sprites with an empty name are passed over. Their children are still visited, since the
    // descent below doesn't depend on this condition.
    if (auto* s = dynamic_cast<eng::Sprite*>(n); s && !s->getSpriteFrame() && n->getName() != "")
      missing.push_back(file + ": " + n->getName());
    for (eng::Node* c : n->getChildren()) walk(c, file);
  };
  for (const auto& [file, nodes] : expectations()) {
    eng::Node* root = eng::LayoutLoader::load(file, {852, 1136});
    ASSERT_NE(root, nullptr);
    walk(root, file);
  }
  // The message is evaluated only when the check fails, so front() isn't called on an empty
  // vector.
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites without a frame, first: " << missing.front();
}

class ShowLayout : public eng::Application {
 public:
  explicit ShowLayout(std::string f) : file(std::move(f)) {}
  bool applicationDidFinishLaunching() override {
    loadSheets();  // the application under test starts from a clean engine
    auto* scene = eng::Scene::create();
    auto* dir = eng::Director::getInstance();
    // Sized from the director, so the layout follows the width given to HeadlessApp. If loading
    // fails, the scene still runs, just empty.
    if (eng::Node* root = eng::LayoutLoader::load(file, dir->getVisibleSize())) scene->addChild(root);
    dir->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  std::string file;
};

// Writes <build>/screens/layouts/<name>-<width>.png for people to look at.
TEST_F(Layouts, RenderAtNarrowAndWideScreens) {
  ASSERT_TRUE(eng::SpriteFrameCache::getInstance().hasFrame("ui/close.png")) << "sheets not built";
  std::string dir = std::string(SOLITAIRE_BUILD_DIR) + "/screens/layouts/";
  // Creates missing parent folders too and accepts a folder that already exists, so repeated runs
  // write to the same place.
  std::filesystem::create_directories(dir);
  eng::sdl::installOffscreenRenderer();
  for (const auto& [file, nodes] : expectations()) {
    for (int width : {639, 1704}) {
      // Declared before the runner that uses it, so it is destroyed after the runner.
      ShowLayout app(file);
      eng::HeadlessApp run(app, width, 1136);
      run.advance(0.1f);
      // Drops the folder and then the four characters of ".lyt": "UI/Start.lyt" becomes "Start"
      // and is written as Start-639.png and Start-1704.png. Two layouts with the same name in
      // different folders would overwrite each other's pictures.
      std::string name = file.substr(file.find('/') + 1);
      name = name.substr(0, name.size() - 4);
      EXPECT_TRUE(run.renderPng(dir + name + "-" + std::to_string(width) + ".png")) << file;
    }
  }
}

}  // namespace
