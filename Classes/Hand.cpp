#include "Hand.h"

#include "Solitaire.h"

Hand::Hand(eng::Vec2 anchor, int startZoder)
    : anchor_(anchor), cards_(new eng::RefVector<Solitaire>()), area_(AreaHand), startZoder_(startZoder) {}

Hand::~Hand() {
  cards_->clear();
  delete cards_;
}

void Hand::setZone(eng::Vec2 position) { anchor_ = position; }
eng::Vec2 Hand::getZone() { return anchor_; }
eng::RefVector<Solitaire>* Hand::getVector() { return cards_; }
int Hand::getArea() { return area_; }
int Hand::getStartZoder() { return startZoder_; }
