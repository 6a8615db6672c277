#pragma once
#include <string_view>

namespace tb {

// True for an http or https address that a browser can be handed as one
// argument (a host, no spaces or control characters).
bool openable_url(std::string_view address);

}  // namespace tb
