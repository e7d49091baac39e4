#pragma once
// What the game's dialogs do alike: load their layout at the visible size, find their buttons by
// name (logging the ones a layout lacks), and close with the close sound.
#include <functional>

namespace eng {
class Node;
}

namespace dialogs {

// Loads the layout at the visible size and adds it to `dialog`; null (and a log line) when it cannot be read.
eng::Node* loadInto(eng::Node* dialog, const char* layout, const char* who);
// The node of that name under `root`, or null with a log line naming `who`.
eng::Node* child(eng::Node* root, const char* name, const char* who);
// Wires a click on the widget of that name under `root`; false (and a log line) when there is none.
bool onClick(eng::Node* root, const char* name, const char* who, std::function<void()> action);
// How long after a dialog closes new taps are dropped: the rest of a double tap, or a quick tap on what
// lay beneath, stays with the dialog.
constexpr float kCloseHoldSeconds = 0.3f;

// The close sound, then the dialog leaves (dismiss).
void closeDialog(eng::Node* dialog);
// The dialog leaves its parent with cleanup, and new taps are held for kCloseHoldSeconds.
void dismiss(eng::Node* dialog);
// Holds new taps for kCloseHoldSeconds, for a dialog that closes in a way of its own (a scene change).
void holdTapsBeneath();

}  // namespace dialogs
