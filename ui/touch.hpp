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

// Layers: a control drawn over another element takes the touches that begin
// on it, so the element beneath does not answer their release as well.
// `takes_touches` chains onto the kind's press; `passes_taken_touches` wraps
// the kind's release (set it first) so it runs only for a pointer no control
// took, and chains onto its step to forget a touch once it is over.
void takes_touches(Kind& k);
void passes_taken_touches(Kind& k);

}  // namespace tb::ui
