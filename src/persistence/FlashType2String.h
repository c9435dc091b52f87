#pragma once

#include <cstdint>
#include <string>

#include "persistence/SerializableDictionary.h"

namespace Tandem {

// The kinds of flash text; the values are defined with the flash-text manager.
enum class FlashTxtType : int32_t;

// The text shown for each flash-text type, set in the scene.
class FlashType2String : public SerializableDictionary<FlashTxtType, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace Tandem
