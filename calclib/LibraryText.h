// Text helpers of the library: copies into caller buffers that never run past their
// size, Windows-1252 names turned into the UTF-8 that Linux file names use, and the
// ASCII-only case folding the library's comparisons rely on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cxcalc {

// Copies text into a buffer of `size` bytes, cut to fit and always terminated.
void CopyToBuffer(char *buffer, std::size_t size, std::string_view text);

// Reads a caller's text; a null pointer is the empty text.
inline std::string_view TextArg(const char *text)
{
    return text ? std::string_view(text) : std::string_view();
}

std::string Cp1252ToUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

inline unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// printf-style formatting of one text argument into a std::string.
std::string FormatWithText(const char *format, std::string_view argument);

} // namespace cxcalc
