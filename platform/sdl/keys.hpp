#pragma once
#include <SDL.h>

#include <optional>

namespace tb {

// The standard virtual-key code of a physical key, or 0 for a key the app
// does not use. Letters follow the layout's label; arrows, the numeric keypad
// and function keys follow the physical key, so the keypad sends its digits
// whether Num Lock is on or off.
int virtual_key(SDL_Scancode scancode, SDL_Keycode keycode);

// True when a window event sends the app to the background (focus lost,
// minimised, hidden), false when it brings it back, nothing otherwise.
std::optional<bool> leaves_foreground(Uint8 window_event);

}  // namespace tb
