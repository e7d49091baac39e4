#pragma once
// The phone's back key (Escape on the desktop) inside the game: it closes the dialog on top as its own close
// button would, and at the table with no dialog open it asks whether to leave the game. At home with no
// dialog open the game leaves the key to the host, which keeps its own handling there.
namespace eng {
class Node;
namespace ui {
class Widget;
}
}  // namespace eng

class BackKey {
 public:
  // Runs on the engine's main thread. True when the game used the key.
  static bool handle();

  // The dialog drawn on top in the running scene (a layer holding a visible button that closes it), or null.
  static eng::Node* topmostDialog();
  // The button the back key presses in that dialog, or null.
  static eng::ui::Widget* closingButton(eng::Node* dialog);
};
