#include "Foundation_a.h"

// A pile never holds more than the 52 cards; reserving them once keeps every attempt free of allocation.
Foundation_a::Foundation_a() : vector_(new std::vector<Solitaire_a*>()), area_(AreaFoundation) { vector_->reserve(52); }

Foundation_a::~Foundation_a() { delete vector_; }
