/*
 * Creates a blank card, to be filled by init() or the setters.
 */
#include "Solitaire_a.h"

Solitaire_a::Solitaire_a() : index_(0), status_(FaceDown), zone_(nullptr), zoder_(0) {}
