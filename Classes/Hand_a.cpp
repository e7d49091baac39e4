#include "Hand_a.h"

// A pile never holds more than the 52 cards; reserving them once keeps every attempt free of allocation.
Hand_a::Hand_a() : vector_(new std::vector<Solitaire_a*>()), area_(AreaHand) { vector_->reserve(52); }

Hand_a::~Hand_a() { delete vector_; }
