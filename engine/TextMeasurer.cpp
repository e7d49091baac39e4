/*
 * Keeps one process-wide pointer to the installed text measurer; replacing it deletes nothing.
 */
#include "engine/TextMeasurer.h"

namespace eng {

namespace {
TextMeasurer* installed = nullptr;
}  // namespace

TextMeasurer::~TextMeasurer() = default;

void setTextMeasurer(TextMeasurer* measurer) { installed = measurer; }

TextMeasurer* getTextMeasurer() { return installed; }

}  // namespace eng
