#pragma once
#include <string_view>

namespace tb {

// True for an http or https address that a browser can be handed as one
// argument and that can open a page: a host (before any port, after any user
// part), no spaces or control characters, only valid UTF-8 with nothing that
// hides or reorders text. The deployment file's check and every opener ask
// this one function.
bool openable_url(std::string_view address);

}  // namespace tb
