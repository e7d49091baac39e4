#pragma once
// What every dialog of the game does alike: load its layout at the visible size, find its buttons by
// name (logging the ones a layout lacks), pop its panel in, and close with the close sound.
#include <functional>

namespace eng {
class Node;
}

namespace dialogs {

constexpr float kPopFrom = 0.5f;
constexpr float kPopOvershoot = 1.1f;
constexpr float kPopUpSeconds = 0.15f;
constexpr float kPopSettleSeconds = 0.08f;

// Loads the layout at the visible size and adds it to `dialog`; null (and a log line) when it cannot be read.
eng::Node* loadInto(eng::Node* dialog, const char* layout, const char* who);
// The node of that name under `root`, or null with a log line naming `who`.
eng::Node* child(eng::Node* root, const char* name, const char* who);
// Wires a click on the widget of that name under `root`; false (and a log line) when there is none.
bool onClick(eng::Node* root, const char* name, const char* who, std::function<void()> action);
// Scales the node from half size to a little over full size and back to full size.
void popIn(eng::Node* node);
// The close sound, then the dialog leaves its parent with cleanup.
void closeDialog(eng::Node* dialog);

}  // namespace dialogs
