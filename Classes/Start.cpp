#include "Start.h"

// The stake display is built with the home screen's layout; until then there is nothing to recolour.
void Start::updateBetnum() {}
