/*
 * Plays the winning animation, in which copies of the cards leap off their piles, bounce along the
 * bottom and leave fading trails. init fixes the launch order and schedules tick, which launches,
 * moves and removes the copies. The sprites handed in are only hidden, and must outlive the
 * cascade because finish shows them again. A tap, the time limit or the last card leaving the
 * screen leads to finish, which acts once and calls onDone last.
 */
#include "WinCascade.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

#include "AudioEngine.h"

namespace {
constexpr float kHalfCardW = 46;
constexpr float kHalfCardH = 63;
}  // namespace

WinCascade* WinCascade::create(std::vector<eng::Sprite*> cards, std::function<void()> onDone, unsigned seed) {
  auto* cascade = new WinCascade();
  if (cascade->init(std::move(cards), std::move(onDone), seed)) {
    cascade->autorelease();
    return cascade;
  }
  delete cascade;
  return nullptr;
}

bool WinCascade::init(std::vector<eng::Sprite*> cards, std::function<void()> onDone, unsigned seed) {
  if (!eng::Node::init()) return false;
  setName("win_cascade");
  // The foundations' top cards go first, one foundation after the other, kings down to aces.
  const size_t piles = 4, perPile = (cards.size() + piles - 1) / piles;
  // The list is read as four equal runs, one per pile. With 52 cards perPile is 13, and the order
  // is 0, 13, 26, 39, then 1, 14 and so on.
  for (size_t depth = 0; depth < perPile; ++depth) {
    for (size_t p = 0; p < piles; ++p) {
      const size_t i = p * perPile + depth;
      if (i < cards.size() && cards[i] != nullptr) cards_.push_back(cards[i]);
    }
  }
  std::reverse(cards_.begin(), cards_.end());  // back() is the next to leap
  allCards_ = cards_;
  onDone_ = std::move(onDone);
  // Zero would stay zero through the shifts and xors of nextRandom, and the cards would all fly
  // alike.
  seed_ = seed != 0 ? seed : 1;
  visible_ = eng::Director::getInstance()->getVisibleSize();
  setContentSize(visible_);

  eng::TouchListener* skip = eng::TouchListener::create();
  skip->setSwallowTouches(true);
  skip->onTouchBegan = [this](eng::Touch*, eng::Event*) { return !finished_; };
  skip->onTouchEnded = [this](eng::Touch*, eng::Event*) { finish(); };
  addTouchListener(skip);

  AudioEngine::getInstance()->mega_win();
  schedule([this](float dt) { tick(dt); }, 0, "cascade");
  return true;
}

float WinCascade::nextRandom() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The low 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
  return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

void WinCascade::launchNext() {
  eng::Sprite* card = cards_.back();
  cards_.pop_back();
  eng::Sprite* flyer = eng::Sprite::createWithSpriteFrame(card->getSpriteFrame());
  if (flyer == nullptr) return;
  const eng::Vec2 at =
      card->getParent() != nullptr ? card->getParent()->convertToWorldSpace(card->getPosition()) : card->getPosition();
  // A world position is used as a local one, which fits only while the cascade sits unscaled at
  // the origin.
  flyer->setPosition(at);
  // The table may be scaled to fit a narrow screen: the copy flies at the size the card is seen.
  float scale = 1;
  for (eng::Node* n = card->getParent(); n != nullptr; n = n->getParent()) scale *= n->getScaleX();
  flyer->setScale(scale);
  addChild(flyer, 1000);
  // The card under it shows on the foundation, as if this one had really left.
  card->setVisible(false);
  // Three cards in four fly towards the farther side edge, so they cross more of the screen; the
  // sideways speed lies between 260 and 680.
  const float side = at.x < visible_.width / 2 ? 1.0f : -1.0f;
  const float speed = 260 + 420 * nextRandom();
  const float direction = nextRandom() < 0.75f ? side : -side;
  flyers_.push_back({flyer, {direction * speed, 150 + 650 * nextRandom()}, 0});
}

void WinCascade::leaveTrail(const Flyer& f) {
  eng::Sprite* ghost = eng::Sprite::createWithSpriteFrame(f.sprite->getSpriteFrame());
  if (ghost == nullptr) return;
  ghost->setPosition(f.sprite->getPosition());
  ghost->setScale(f.sprite->getScaleX());
  ghost->setOpacity(170);
  addChild(ghost, 0);
  trail_.push_back({ghost, 0});
}

void WinCascade::tick(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  sinceLaunch_ += dt;
  // A slow frame may launch several cards: after two and a half intervals two leave and the half
  // is carried over.
  while (!cards_.empty() && sinceLaunch_ >= kLaunchInterval) {
    sinceLaunch_ -= kLaunchInterval;
    launchNext();
  }
  const float floor = kHalfCardH;
  for (Flyer& f : flyers_) {
    f.velocity.y += kGravity * dt;
    eng::Vec2 p = f.sprite->getPosition();
    p.x += f.velocity.x * dt;
    p.y += f.velocity.y * dt;
    // The speed test keeps a card that is already rising from being turned down again. The depth
    // below the floor is mirrored upwards, shortened by kBounce.
    if (p.y < floor && f.velocity.y < 0) {
      p.y = floor + (floor - p.y) * kBounce;
      f.velocity.y = -f.velocity.y * kBounce;
    }
    f.sprite->setPosition(p);
    f.sinceTrail += dt;
    if (f.sinceTrail >= kTrailInterval) {
      f.sinceTrail = 0;
      leaveTrail(f);
    }
  }
  // A card that has left the screen sideways is done.
  std::erase_if(flyers_, [this](const Flyer& f) {
    const float x = f.sprite->getPosition().x;
    if (x > -kHalfCardW && x < visible_.width + kHalfCardW) return false;
    f.sprite->removeFromParentAndCleanup(true);
    return true;
  });
  for (Ghost& g : trail_) {
    g.age += dt;
    // Opacity falls evenly from 170: halfway through the fade it is 85.
    const float left = std::max(0.0f, 1 - g.age / kTrailFade);
    g.sprite->setOpacity(static_cast<uint8_t>(170 * left));
  }
  std::erase_if(trail_, [](const Ghost& g) {
    if (g.age < kTrailFade) return false;
    g.sprite->removeFromParentAndCleanup(true);
    return true;
  });
  // Must stay the last step, as finish may destroy this node. Trails still fading do not delay the
  // end.
  if (elapsed_ >= kSeconds || (cards_.empty() && flyers_.empty())) finish();
}

void WinCascade::finish() {
  if (finished_) return;
  finished_ = true;
  unschedule("cascade");
  // Moved to a local because removal from the parent may destroy this node and its members before
  // the callback runs.
  std::function<void()> done = std::move(onDone_);
  onDone_ = nullptr;
  // The foundations show their cards again under the dialog.
  for (eng::Sprite* card : allCards_) card->setVisible(true);
  removeFromParentAndCleanup(true);
  if (done) done();
}
