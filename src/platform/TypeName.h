#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

// Type names for log lines, in C++ form with the namespace: "Tandem::OfflineMgr".
// Of<T>() is read from the compiler's function signature at compile time (no RTTI, no
// allocation); Of(typeid) demangles a runtime type and gives the same text for class types.
class TypeName {
public:
    TypeName() = delete;

    template <class T>
    static constexpr std::string_view Of() {
        return Extract(Signature<T>());
    }

    // T's name without its namespaces and enclosing classes: "OfflineMgr".
    template <class T>
    static constexpr std::string_view ShortOf() {
        return Short(Of<T>());
    }

    // The name of a runtime type, such as typeid(*event).
    static std::string Of(const std::type_info& type);

    // Drops the qualifiers before the last "::" that is outside template brackets.
    static constexpr std::string_view Short(std::string_view full) {
        int depth = 0;
        size_t start = 0;
        for (size_t i = 0; i < full.size(); ++i) {
            char c = full[i];
            if (c == '<' || c == '(' || c == '[')
                ++depth;
            else if (c == '>' || c == ')' || c == ']')
                --depth;
            else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
                start = i + 2;
                ++i;
            }
        }
        return full.substr(start);
    }

    // Pulls the type out of a signature text; public so that each compiler's form is testable.
    //   GCC:   "... Signature() [with T = Tandem::OfflineMgr; std::string_view = ...]"
    //   Clang: "... Signature() [T = Tandem::OfflineMgr]"
    //   MSVC:  "... Signature<class Tandem::OfflineMgr>(void)"
    static constexpr std::string_view Extract(std::string_view signature) {
        size_t begin = signature.find("T = ");
        if (begin != std::string_view::npos) {
            begin += 4;
            return signature.substr(begin, EndOfType(signature, begin, false) - begin);
        }
        begin = signature.find("Signature<");
        if (begin == std::string_view::npos) return signature;
        begin += 10;
        std::string_view type = signature.substr(begin, EndOfType(signature, begin, true) - begin);
        for (std::string_view tag : {"class ", "struct ", "enum ", "union "}) {
            if (type.substr(0, tag.size()) == tag) return type.substr(tag.size());
        }
        return type;
    }

private:
    template <class T>
    static constexpr std::string_view Signature() {
#if defined(_MSC_VER) && !defined(__clang__)
        return __FUNCSIG__;
#else
        return __PRETTY_FUNCTION__;
#endif
    }

    // Index of the ';' or ']' (or, in angle form, the closing '>') ending the type at `begin`.
    static constexpr size_t EndOfType(std::string_view text, size_t begin, bool angleForm) {
        int depth = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            char c = text[i];
            if (c == '<' || c == '(' || c == '[') {
                ++depth;
            } else if (c == '>' || c == ')' || c == ']') {
                if (depth == 0) return i;
                --depth;
            } else if (c == ';' && depth == 0 && !angleForm) {
                return i;
            }
        }
        return text.size();
    }
};

}  // namespace Platform
