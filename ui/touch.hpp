#pragma once
// Buttons that answer a whole touch rather than a pointer that happens to be
// lifted over them.
#include "engine/kind.hpp"

namespace tb::ui {

// Runs `action` when the pointer that went down on the element comes up over
// it: once per touch, whatever it crossed meanwhile. A touch begun elsewhere
// and lifted over the element does nothing. Sets the kind's press and release
// (chain further handlers after) and chains onto its step.
void release_after_press(Kind& k, Handler action);

}  // namespace tb::ui
