#pragma once
#include <string_view>

namespace tb {

// The virtual-key code of a browser key event (KeyboardEvent.code and .key),
// the one the desktop gives for the same key; 0 for a key the app does not
// use. Letters follow the layout's label, the rest the physical key.
int web_virtual_key(std::string_view code, std::string_view key);

}  // namespace tb
