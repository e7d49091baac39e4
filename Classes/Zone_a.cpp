/*
 * Defines the virtual destructor, so piles can be deleted through Zone_a.
 */
#include "Zone_a.h"

Zone_a::~Zone_a() = default;
