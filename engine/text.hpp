#pragma once
// Reading text files people edit by hand, and echoing parts of them safely.
#include <string>
#include <string_view>

namespace tb {

// Drops a UTF-8 byte-order mark at the start of a file's text.
std::string_view without_bom(std::string_view text);

// Takes the next line off `text` (ended by LF, CRLF or a lone CR, the end not
// included); false once nothing is left.
bool next_line(std::string_view& text, std::string_view& line);

// The bytes as a terminal can show them without being driven by them:
// printable ASCII and valid UTF-8 letters stay, backslash becomes "\\",
// control characters, C1 controls and invalid UTF-8 become "\xNN".
std::string escaped(std::string_view bytes);

}  // namespace tb
