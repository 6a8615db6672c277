/*
 * Translates SDL's keys and window events through two stateless lookups, whose results the
 * desktop's event handler passes on or acts upon.
 */
#include "platform/sdl/keys.hpp"

namespace tb {

int virtual_key(SDL_Scancode scancode, SDL_Keycode keycode) {
  // The label wins over the position, so this comes before the scancode tests: the key labelled Q
  // gives 65 + 16 = 81 wherever it sits.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 65 + static_cast<int>(keycode - SDLK_a);
  switch (scancode) {
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_KP_0: return 96;
    default: break;
  }
  // SDL numbers keypad 0 after 9, hence its own case above; 1 to 9 go by offset, so keypad 5 gives
  // 97 + 4 = 101.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return 97 + static_cast<int>(scancode - SDL_SCANCODE_KP_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F9)
    return 112 + static_cast<int>(scancode - SDL_SCANCODE_F1);
  // A layout without Latin letters still plays through the physical letter keys.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z && keycode > 0x7F)
    return 65 + static_cast<int>(scancode - SDL_SCANCODE_A);
  return 0;
}

std::optional<bool> leaves_foreground(Uint8 window_event) {
  switch (window_event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: return false;
    default: return std::nullopt;
  }
}

}  // namespace tb
