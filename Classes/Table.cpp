/*
 * Constructs a column at its anchor; PileOf owns the card list.
 */
#include "Table.h"

#include "Solitaire.h"

Table::Table(eng::Vec2 anchor, int startZoder) : PileOf(anchor, startZoder) {}

Table::~Table() = default;
