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
// control characters, C1 controls, invalid UTF-8 and the characters
// shown_utf8_length refuses become "\xNN".
std::string escaped(std::string_view bytes);

// The length of the valid UTF-8 sequence (beyond ASCII) at bytes[i] when it
// is a character that shows as itself; 0 for invalid UTF-8, C1 controls, and
// the characters that reorder or hide text around them or pass for a space
// (bidi embeddings, overrides, isolates and marks, zero-width characters,
// line and paragraph separators, the byte-order mark, no-break and other
// Unicode spaces).
std::size_t shown_utf8_length(std::string_view bytes, std::size_t i);

}  // namespace tb
