/*
 * Turns the text names used in tween tables into enum values. Each Parse overload picks one
 * constant table of name and value pairs by the type of its out argument and hands it to the
 * shared Find, which scans from the front and compares without regard to case. The tables are
 * fixed at compile time, so calls share no changing state.
 */
#include "tween/TweenEnumNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace Tandem {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both views with one i, and they keep a prefix such as
    // "ease" from matching "easeInQuad".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because std::tolower is undefined for negative values other than EOF,
        // which a plain char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

template <class E, size_t N>
bool Find(const std::array<std::pair<std::string_view, E>, N>& names, std::string_view name,
          E& out) {
    for (const auto& [text, value] : names) {
        if (EqualsIgnoringCase(text, name)) {
            // Written on a match alone, so a caller can preset a default and keep it when the
            // lookup fails.
            out = value;
            return true;
        }
    }
    return false;
}

using E = EaseType;
// Keep the count in step with the entries: too many fail to compile, but too few leave pairs with
// an empty name and value 0 at the end, and an empty input would then parse as easeInQuad.
constexpr std::array<std::pair<std::string_view, EaseType>, 33> kEaseNames{{
    {"easeInQuad", E::easeInQuad},
    {"easeOutQuad", E::easeOutQuad},
    {"easeInOutQuad", E::easeInOutQuad},
    {"easeInCubic", E::easeInCubic},
    {"easeOutCubic", E::easeOutCubic},
    {"easeInOutCubic", E::easeInOutCubic},
    {"easeInQuart", E::easeInQuart},
    {"easeOutQuart", E::easeOutQuart},
    {"easeInOutQuart", E::easeInOutQuart},
    {"easeInQuint", E::easeInQuint},
    {"easeOutQuint", E::easeOutQuint},
    {"easeInOutQuint", E::easeInOutQuint},
    {"easeInSine", E::easeInSine},
    {"easeOutSine", E::easeOutSine},
    {"easeInOutSine", E::easeInOutSine},
    {"easeInExpo", E::easeInExpo},
    {"easeOutExpo", E::easeOutExpo},
    {"easeInOutExpo", E::easeInOutExpo},
    {"easeInCirc", E::easeInCirc},
    {"easeOutCirc", E::easeOutCirc},
    {"easeInOutCirc", E::easeInOutCirc},
    {"linear", E::linear},
    {"spring", E::spring},
    {"easeInBounce", E::easeInBounce},
    {"easeOutBounce", E::easeOutBounce},
    {"easeInOutBounce", E::easeInOutBounce},
    {"easeInBack", E::easeInBack},
    {"easeOutBack", E::easeOutBack},
    {"easeInOutBack", E::easeInOutBack},
    {"easeInElastic", E::easeInElastic},
    {"easeOutElastic", E::easeOutElastic},
    {"easeInOutElastic", E::easeInOutElastic},
    {"punch", E::punch},
}};

constexpr std::array<std::pair<std::string_view, LoopType>, 3> kLoopNames{
    {{"none", LoopType::none}, {"loop", LoopType::loop}, {"pingPong", LoopType::pingPong}}};

// The leading underscore is part of the name: "_color" matches, "Color" does not.
constexpr std::array<std::pair<std::string_view, NamedValueColor>, 4> kColorNames{
    {{"_Color", NamedValueColor::_Color},
     {"_SpecColor", NamedValueColor::_SpecColor},
     {"_Emission", NamedValueColor::_Emission},
     {"_ReflectColor", NamedValueColor::_ReflectColor}}};

constexpr std::array<std::pair<std::string_view, TweenSpace>, 2> kSpaceNames{
    {{"world", TweenSpace::world}, {"self", TweenSpace::self}}};

}  // namespace

bool TweenEnumNames::Parse(std::string_view name, EaseType& out) {
    return Find(kEaseNames, name, out);
}
bool TweenEnumNames::Parse(std::string_view name, LoopType& out) {
    return Find(kLoopNames, name, out);
}
bool TweenEnumNames::Parse(std::string_view name, NamedValueColor& out) {
    return Find(kColorNames, name, out);
}
bool TweenEnumNames::Parse(std::string_view name, TweenSpace& out) {
    return Find(kSpaceNames, name, out);
}

}  // namespace Tandem
