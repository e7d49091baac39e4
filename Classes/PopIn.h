#pragma once
// The entrance every dialog panel makes: from half size it swells past full size, then settles.
namespace eng {
class Node;
}

void popIn(eng::Node* panel);
