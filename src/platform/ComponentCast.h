#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Platform {

class Component;

// Casts of a component to a class it may be, for the lookups every frame makes (layout,
// buttons, contacts), at the cost of a table read instead of a dynamic_cast. Every class of
// component added to an object gets a small number (its exact class is known then). Per target
// class, a table indexed by that number keeps what dynamic_cast gave for components of that
// class, worked out on the first cast: no match, or the offset from the Component part to the
// target part, which is the same for every object of one complete class. Scene thread only.
class ComponentCast {
public:
    ComponentCast() = delete;

    // The number of class T; 0 is never given (components of unknown class).
    template <class T>
    static uint32_t IndexOf() {
        static const uint32_t index = NextIndex();
        return index;
    }

    // `c` as a T, or null; the same as dynamic_cast<T*>(c) once `c` is fully made.
    template <class T>
    static T* To(Component* c, uint32_t classIndex) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            // A final class can only be itself.
            return classIndex == IndexOf<T>() ? static_cast<T*>(c) : nullptr;
        } else {
            const std::vector<int32_t>& table = sOffsets<T>;
            if (classIndex < table.size() && table[classIndex] != kUnknown) {
                const int32_t offset = table[classIndex];
                if (offset == kNoMatch) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
            }
            return Learn<T>(c, classIndex);
        }
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNoMatch = INT32_MIN + 1;

    static uint32_t NextIndex();

    template <class T>
    static T* Learn(Component* c, uint32_t classIndex) {
        T* t = dynamic_cast<T*>(c);
        if (classIndex == 0) return t;
        std::vector<int32_t>& table = sOffsets<T>;
        if (classIndex >= table.size()) table.resize(classIndex + 1, kUnknown);
        table[classIndex] =
            t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c))
              : kNoMatch;
        return t;
    }

    template <class T>
    static inline std::vector<int32_t> sOffsets;  // by class number: kUnknown, kNoMatch or offset
};

}  // namespace Platform
