/*
 * Drives widgets through headless touches and through direct draw() calls into a Recorder. The
 * touch tests count what reaches a button and the full-screen panel beneath it, which shows who
 * took the touch. The drawing tests pass an identity transform, so recorded positions are relative
 * to the widget's own box. Expected source rectangles come from the frames UiTest places in its
 * texture: "btn.png" at (0, 0), "bar.png" at (0, 100) and "box.png" at (0, 200).
 */
#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

using eng::Size;
using eng::Vec2;
using eng::ui::Button;
using eng::ui::Widget;

namespace {

using Type = Widget::TouchEventType;

// The panel is added before the button, so the button lies on top and is offered the touch first.
// A rise in underClicks therefore means the button let the touch through.
class WidgetTest : public UiTest {
 protected:
  // A 100 x 40 button centred at (300, 500), above a full-screen touchable panel.
  void SetUp() override {
    // Has to come first: it registers the frame the button is created from and starts the app that
    // makes the scene.
    UiTest::SetUp();
    under = eng::ui::Panel::create();
    under->setContentSize(visible());
    under->setTouchEnabled(true);
    under->addClickEventListener([this](eng::Ref*) { underClicks++; });
    scene()->addChild(under);
    button = Button::create("btn.png");
    button->setPosition(300, 500);
    button->addClickEventListener([this](eng::Ref* sender) {
      EXPECT_EQ(sender, button);
      clicks++;
    });
    button->addTouchEventListener([this](eng::Ref*, Type t) { events.push_back(t); });
    scene()->addChild(button);
  }
  eng::ui::Panel* under = nullptr;
  Button* button = nullptr;
  int clicks = 0, underClicks = 0;
  std::vector<Type> events;
};

TEST_F(WidgetTest, TapOnAButtonClicksItOnce) {
  EXPECT_EQ(button->getContentSize(), Size(100, 40));
  headless->tap(Vec2(300, 500));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
  EXPECT_EQ(underClicks, 0);      // the button swallowed the touch
  // The button covers x 250 to 350 and y 480 to 520, so this point is one unit inside both edges
  // and x = 360 below is ten outside.
  headless->tap(Vec2(349, 519));  // the box's corner
  EXPECT_EQ(clicks, 2);
  headless->tap(Vec2(360, 500));  // beside it: the panel below gets it
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(WidgetTest, DraggingOffTheButtonBeforeReleaseCancels) {
  headless->press(Vec2(300, 500));
  EXPECT_TRUE(button->isHighlighted());
  headless->moveTo(Vec2(300, 600));
  EXPECT_FALSE(button->isHighlighted());
  headless->release(Vec2(300, 600));
  EXPECT_EQ(clicks, 0);
  // A move off the button is still reported to it, but the release outside comes as CANCELED
  // instead of ENDED and brings no click.
  EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
  // Coming back onto it before the release still clicks.
  events.clear();
  headless->press(Vec2(300, 500));
  headless->moveTo(Vec2(300, 600));
  headless->moveTo(Vec2(310, 505));
  headless->release(Vec2(310, 505));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DimmedStillClicksButDisabledLetsTheTouchThrough) {
  // Brightness changes the look alone. Disabling the button or switching its touch off makes it
  // pass the touch on, so underClicks rises once for each of those two steps.
  button->setBright(false);
  headless->tap(Vec2(300, 500));
  EXPECT_EQ(clicks, 1);
  button->setBright(true);
  button->setEnabled(false);
  headless->tap(Vec2(300, 500));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(underClicks, 1);
  button->setEnabled(true);
  button->setTouchEnabled(false);
  headless->tap(Vec2(300, 500));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(underClicks, 2);
  button->setTouchEnabled(true);
  button->setVisible(false);
  headless->tap(Vec2(300, 500));
  EXPECT_EQ(clicks, 1);
}

// The ENDED listener removes the dialog, and the button with it, before the click is delivered.
// The click must still arrive, so the button has to survive its own removal until the touch has
// been handled.
TEST_F(WidgetTest, AClickMayCloseTheDialogHoldingTheButton) {
  eng::Node* dialog = eng::Node::create();
  Button* close = Button::create("btn.png");
  close->setPosition(600, 200);
  dialog->addChild(close);
  scene()->addChild(dialog);
  int heard = 0;
  close->addTouchEventListener([&](eng::Ref*, Type t) {
    if (t == Type::ENDED) dialog->removeFromParentAndCleanup(true);
  });
  close->addClickEventListener([&](eng::Ref*) { heard++; });
  headless->tap(Vec2(600, 200));
  headless->step();
  EXPECT_EQ(heard, 1);
  // What remains is the panel and the button from SetUp.
  EXPECT_EQ(scene()->getChildrenCount(), 2u);
  headless->tap(Vec2(600, 200));  // gone: the panel below takes it
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(WidgetTest, ButtonDrawsItsState) {
  Button* b = Button::create("btn.png", "", "box.png");
  b->setContentSize(Size(200, 80));
  Recorder r;
  // The same recorder serves all the draws here, so quads[n] belongs to draw number n, counting
  // from 0.
  b->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  ASSERT_EQ(r.quads.size(), 1u);
  EXPECT_EQ(r.quads[0].src, eng::Rect(0, 0, 100, 40));  // the normal frame, stretched to the box
  EXPECT_EQ(r.quads[0].size, Size(200, 80));
  b->setBright(false);
  b->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  EXPECT_EQ(r.quads[1].src, eng::Rect(0, 200, 60, 60));  // the disabled frame
  Button* plain = Button::create("btn.png");
  plain->setEnabled(false);
  plain->draw(r, eng::Affine::IDENTITY, 200, eng::Color3B::WHITE);
  EXPECT_EQ(r.quads[2].src, eng::Rect(0, 0, 100, 40));  // no disabled frame: the normal one, darker
  EXPECT_LT(r.quads[2].tint.r, 255);
  // The dimming affects the colour only; the opacity of 200 passed to draw() comes through
  // unchanged.
  EXPECT_EQ(r.quads[2].tint.a, 200);
  // Held down without a pressed frame, it grows about its centre.
  plain->setEnabled(true);
  plain->setPosition(300, 300);
  scene()->addChild(plain);
  headless->press(Vec2(300, 300));
  plain->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  // Growing 100 x 40 by 1.1 adds 10 and 4, and keeping the centre in place moves the corner back
  // by half of that, to (-5, -2).
  EXPECT_FLOAT_EQ(r.quads[3].world.a, 1.1f);
  EXPECT_NEAR(r.quads[3].world.tx, -5, 1e-4);
  EXPECT_NEAR(r.quads[3].world.ty, -2, 1e-4);
  headless->release(Vec2(300, 300));
}

TEST_F(WidgetTest, LoadingBarShowsItsShareFromEitherSide) {
  struct Case {
    eng::ui::LoadingBar::Direction direction;
    float percent;
    // srcX and srcW are in texture pixels of the 200-wide frame; x and w are in the bar's 400-wide
    // box. RIGHT at 25 percent takes the last 50 pixels, from 150, and draws them 100 wide from
    // 300, so the picture is uncovered and not squeezed.
    float srcX, srcW, x, w;
  } cases[] = {
      {eng::ui::LoadingBar::LEFT, 40, 0, 80, 0, 160},
      {eng::ui::LoadingBar::RIGHT, 25, 150, 50, 300, 100},
      {eng::ui::LoadingBar::LEFT, 100, 0, 200, 0, 400},
      {eng::ui::LoadingBar::LEFT, 250, 0, 200, 0, 400},  // clamped
  };
  for (const Case& c : cases) {
    auto* bar = eng::ui::LoadingBar::create("bar.png", c.percent);
    bar->setContentSize(Size(400, 30));
    bar->setDirection(c.direction);
    Recorder r;
    bar->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
    ASSERT_EQ(r.quads.size(), 1u) << c.percent;
    EXPECT_FLOAT_EQ(r.quads[0].src.origin.x, c.srcX) << c.percent;
    EXPECT_FLOAT_EQ(r.quads[0].src.size.width, c.srcW) << c.percent;
    EXPECT_FLOAT_EQ(r.quads[0].world.tx, c.x) << c.percent;
    EXPECT_FLOAT_EQ(r.quads[0].size.width, c.w) << c.percent;
    EXPECT_FLOAT_EQ(r.quads[0].size.height, 30) << c.percent;
  }
  auto* empty = eng::ui::LoadingBar::create("bar.png", -5);
  // Below 0 the percentage is clamped as well, and an empty bar draws no quad at all instead of
  // one of zero width.
  EXPECT_FLOAT_EQ(empty->getPercent(), 0);
  Recorder r;
  empty->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  EXPECT_TRUE(r.quads.empty());
}

// The background colour goes out as one rectangle, and the sliced frame as nine quads: index 0 is
// the bottom-left piece, 4 the centre and 8 the top-right.
TEST_F(WidgetTest, PanelDrawsColourThenSlicedFrameWithFixedBorders) {
  auto* p = eng::ui::Panel::create();
  p->setContentSize(Size(300, 200));
  p->setBackGroundColor(eng::Color4B(10, 20, 30, 200));
  p->setCornerRadius(12);
  p->setBackGroundImage("box.png");
  p->setBackGroundImageSlices({10, 10, 10, 10});
  Recorder r;
  p->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  ASSERT_EQ(r.rects.size(), 1u);
  EXPECT_EQ(r.rects[0].size, Size(300, 200));
  EXPECT_EQ(r.rects[0].fill, eng::Color4B(10, 20, 30, 200));
  EXPECT_FLOAT_EQ(r.rects[0].radius, 12);
  ASSERT_EQ(r.quads.size(), 9u);
  // Bottom-left corner: unscaled, from the frame's bottom-left 10 x 10 pixels (texture rows run down).
  EXPECT_EQ(r.quads[0].size, Size(10, 10));
  // The frame fills rows 200 to 260 of the texture, so its lowest ten rows start at 250.
  EXPECT_EQ(r.quads[0].src, eng::Rect(0, 250, 10, 10));
  // The centre stretches over what the borders leave; the top-right corner sits in the box's corner.
  EXPECT_EQ(r.quads[4].size, Size(280, 180));
  // Borders of 10 on each side leave 40 x 40 of the 60 x 60 frame, stretched over 280 x 180 of the
  // 300 x 200 box.
  EXPECT_EQ(r.quads[4].src, eng::Rect(10, 210, 40, 40));
  EXPECT_FLOAT_EQ(r.quads[8].world.tx, 290);
  EXPECT_FLOAT_EQ(r.quads[8].world.ty, 190);
  EXPECT_EQ(r.quads[8].src, eng::Rect(50, 200, 10, 10));
}

TEST_F(WidgetTest, ImageViewStretchesItsFrameAndKeepsUnknownFramesEmpty) {
  auto* img = eng::ui::ImageView::create("box.png");
  EXPECT_EQ(img->getContentSize(), Size(60, 60));
  img->setContentSize(Size(120, 30));
  img->loadTexture("btn.png");
  EXPECT_EQ(img->getContentSize(), Size(120, 30));  // a size set from outside stays
  Recorder r;
  img->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  ASSERT_EQ(r.quads.size(), 1u);
  EXPECT_EQ(r.quads[0].size, Size(120, 30));
  auto* missing = eng::ui::ImageView::create("missing.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(logsWith("missing.png").size(), 1u);
  missing->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  // The count is still the one quad from `img`: a view whose frame is unknown exists but draws
  // nothing.
  EXPECT_EQ(r.quads.size(), 1u);
}

}  // namespace
