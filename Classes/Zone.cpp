/*
 * Answers questions about any pile through the list its subclass returns.
 */
#include "Zone.h"

#include "Solitaire.h"

Solitaire* Zone::top() {
  auto* cards = getVector();
  return cards->empty() ? nullptr : cards->back();
}

size_t Zone::size() { return getVector()->size(); }

bool Zone::empty() { return getVector()->empty(); }
