#include "Waste_a.h"

// A pile never holds more than the 52 cards; reserving them once keeps every attempt free of allocation.
Waste_a::Waste_a() : vector_(new std::vector<Solitaire_a*>()), area_(AreaWaste) { vector_->reserve(52); }

Waste_a::~Waste_a() { delete vector_; }
