#pragma once

#include <cstddef>
#include <string>

namespace Tandem {

// Line breaking for the text widgets, which draw "\n" but do not wrap: long texts from tables
// and fixed texts are broken at spaces to fit a width given in characters.
class TextWrap {
public:
    TextWrap() = delete;

    // `text` with spaces turned into line breaks so that no line is longer than `maxChars`
    // characters (UTF-8 sequences count as one), where a space allows it. Words longer than
    // that stay whole; existing line breaks are kept. Only spaces change, so the words and
    // their order are those of `text`.
    static std::string Wrap(const std::string& text, size_t maxChars);
};

}  // namespace Tandem
