#include "ui/TextWrap.h"

namespace Tandem {
namespace {

// Characters of a UTF-8 range: every byte that does not continue a sequence.
size_t CharCount(const std::string& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

std::string TextWrap::Wrap(const std::string& text, size_t maxChars) {
    std::string out = text;
    if (maxChars == 0) return out;
    size_t lineStart = 0;
    size_t lastSpace = std::string::npos;  // the latest space of the current line
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            lineStart = i + 1;
            lastSpace = std::string::npos;
            continue;
        }
        if (out[i] == ' ') {  // a space never makes a line too long: it may become the break
            lastSpace = i;
            continue;
        }
        if (CharCount(out, lineStart, i + 1) > maxChars && lastSpace != std::string::npos) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

}  // namespace Tandem
