/*
 * Constructs an empty generator column; PileOf_a allocates and frees its list.
 */
#include "Table_a.h"

Table_a::Table_a() = default;
