/*
 * Default construction only; the pile's behaviour comes from PileOf_a.
 */
#include "Foundation_a.h"

Foundation_a::Foundation_a() = default;
