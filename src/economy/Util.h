#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/NumberNotation.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Tandem {

// Helpers shared by the whole game: the short text of numbers and durations shown to the player,
// the clock behind every persisted timestamp, a random integer range and a few geometry helpers.
// Texts follow en-US conventions ("." as decimal point, no grouping) whatever the process locale.
class Util {
public:
    Util() = delete;

    static constexpr int kSymbolCount = 161;  // unit suffixes, index i standing for 10^(3i)

    // Short form of a number: below 1000 the plain value (two decimals, ties to even, with
    // `showDecimal`; the ceiling without, though a value within a millionth of a whole number
    // shows that number: 108.000001 is "108"); from 1000 on three significant digits and the unit
    // suffix of its thousands exponent ("12.3K", "4.2ab"). Infinities give "inf", NaN gives
    // "NaN" (logged as an error). Rounding never carries into the next unit: 999999 is "1000K".
    static std::string ShortStr(double num, bool showDecimal);
    // Whether `balance` pays `price`, up to the millionth that ShortStr drops: a price shown as
    // 143 (143.0000007 in single precision) is covered by 143 coins.
    static bool Covers(double balance, double price);
    static std::string ShortStr(float num, bool showDecimal) {
        return ShortStr(static_cast<double>(num), showDecimal);
    }
    // Integer amounts (coins, counts) go through the double form.
    template <std::integral T>
    static std::string ShortStr(T num, bool showDecimal) {
        return ShortStr(static_cast<double>(num), showDecimal);
    }

    // The notation ShortStr writes numbers of 1000 and more in (Short by default): scientific
    // gives "1.23e45", engineering "12.3e3"; below 1000 every notation writes the plain value.
    static NumberNotation Notation();
    static void SetNotation(NumberNotation notation);
    // The exact text of a number: digits in groups of three ("1,234,567"; two decimals only
    // below 1000 when the value has them); from 10^21 on, where a double keeps no more digits,
    // its 15 significant digits at most and the power of ten ("1.5 x 10^96").
    static std::string ExactStr(double num);
    // What the short forms of `notation` mean, for a player: "K = thousand, M = million, ...".
    static std::string NotationLegend(NumberNotation notation);

    // Suffix of thousands exponent `index` ("" for 0, "K", "M", "B", "T", then "aa".."gz"
    // without an "e" block); "zz" for any index outside the table.
    static std::string_view UnitSuffix(int index);

    // Text of a duration in seconds: "05:09", "2:05:09" or "1D 3:05:09". Exactly 0 without
    // `containZero` gives "--:--". Negative durations (an expired end time) read as zero.
    static std::string GetTimeDesc(float _second, bool containZero);
    // A duration in words, its two largest units: "45 seconds", "5 minutes", "2 hours 1 minute",
    // "3 days 4 hours". Negative counts as 0.
    static std::string DurationWords(int64_t seconds);

    // Local wall clock as whole seconds since 0001-01-01 00:00:00 (truncated), and the same
    // with its fraction. The time base of every persisted timestamp.
    static int64_t CurrentSeconds();
    static double CurrentSecondsOfDouble();

    // Uniform integer in [min, max], both ends included; min when max < min.
    static int RangeWithMax(int min, int max);

    // Quadratic Bezier point start·(1−t)² + center·2t(1−t) + end·t²; t is not clamped.
    static Platform::Vector3 GetBezierPoint(Platform::Vector3 start, Platform::Vector3 end,
                                            Platform::Vector3 center, float t);
    // `pos1` rotated about `centerPos` by `angle` degrees, about the vertical axis with `yAxis`,
    // else about the z axis. The coordinate along the axis is the centre's, not `pos1`'s.
    static Platform::Vector3 GetRotPos(Platform::Vector3 pos1, Platform::Vector3 centerPos,
                                       float angle, bool yAxis);
    // Look rotation from two directions that need not be perpendicular: with `fixUp` the forward
    // direction is kept and the up direction corrected, otherwise the other way round.
    static Platform::Quaternion UpForwardQuat(Platform::Vector3 up, Platform::Vector3 forward,
                                              bool fixUp);
    // Applies UpForwardQuat to an object's world rotation.
    static void UpLookRotationByDir(Platform::Transform& trans, Platform::Vector3 up,
                                    Platform::Vector3 forward, bool fixUp);

    // The component of type T on the child at `path` under `obj`, or null if either is missing.
    template <class T>
    static T* GetChildControl(const Platform::GameObject& obj, std::string_view path) {
        Platform::Transform* child = obj.transform().Find(path);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetChildControl(const Platform::Transform& obj, std::string_view path) {
        return GetChildControl<T>(obj.gameObject(), path);
    }

    // Sets the layer of an object and of all its children.
    static void SetLayerRecursively(Platform::GameObject& obj, int layer);

    // The object's component of type T, added if missing.
    template <class T>
    static T* AddMissingComponent(Platform::GameObject& go) {
        if (T* existing = go.GetComponent<T>()) return existing;
        return go.AddComponent<T>();
    }
    // The same on a component's object; null for a missing component.
    template <class T>
    static T* AddMissingComponent(Platform::Component* component) {
        return component ? AddMissingComponent<T>(component->gameObject()) : nullptr;
    }
};

}  // namespace Tandem
