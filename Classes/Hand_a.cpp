/*
 * Default construction only; the pile's behaviour comes from PileOf_a.
 */
#include "Hand_a.h"

Hand_a::Hand_a() = default;
