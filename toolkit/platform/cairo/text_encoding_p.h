#pragma once
// Text as Cairo takes it: UTF-8. Cairo refuses (and then stops drawing
// altogether) on invalid UTF-8, so every text passes through here first.

#include <string>
#include <string_view>

namespace quorl::cairo_backend {

// Valid UTF-8 passes unchanged; any other text is read as Windows-1252, the
// 8-bit character set of the toolkit's texts (a degree sign, a micro sign).
// The text ends at a NUL, as a C string would.
std::string ToUtf8(std::string_view text);

}  // namespace quorl::cairo_backend
