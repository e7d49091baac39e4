/*
 * Constructs an empty generator stock; PileOf_a allocates and frees its list.
 */
#include "Waste_a.h"

Waste_a::Waste_a() = default;
