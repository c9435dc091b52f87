#pragma once

namespace Tandem {

// The material colour property that colour tweens set, by its name.
enum class NamedValueColor {
    _Color = 0,
    _SpecColor = 1,
    _Emission = 2,
    _ReflectColor = 3,
};

}  // namespace Tandem
