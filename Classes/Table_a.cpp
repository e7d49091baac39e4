#include "Table_a.h"

// A pile never holds more than the 52 cards; reserving them once keeps every attempt free of allocation.
Table_a::Table_a() : vector_(new std::vector<Solitaire_a*>()), area_(AreaTable) { vector_->reserve(52); }

Table_a::~Table_a() { delete vector_; }
