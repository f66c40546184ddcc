#pragma once
// The one check of every reader of numbers in text (the command line, the subtitle and furniture files,
// the save's keys, the editors' fields): the whole text is one number of the wanted type.

#include <charconv>
#include <string_view>

namespace Tansy {

// True when the whole text is one number of type T, written to out. False for "", " 3", "3 ", "+3",
// "3x" and a value T cannot hold; a reader that allows blanks or a '+' strips them first. On false out
// may hold the number that began the text (12 of "12x"), as std::from_chars leaves it.
template <class T>
bool ParseExactNumber(std::string_view text, T& out) {
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, out);
    return ec == std::errc() && end == last;
}

}  // namespace Tansy
