/*
 * Supplies the conversion steps of the base map for the case where no conversion is needed, so
 * values are copied unchanged between the map and the stored list.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "persistence/SerializableDictionaryBase.h"

namespace Tandem {

// The scene-set map whose stored values are the values themselves.
template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValue> {
public:
    using Base = SerializableDictionaryBase<TKey, TValue, TValue>;
    using Base::Base;
    SerializableDictionary() = default;

protected:
    void SetValue(std::vector<TValue>& storage, size_t index, const TValue& value) override {
        // Assigns to an existing element: OnBeforeSerialize sizes the list to the map before the
        // first call.
        storage[index] = value;
    }
    TValue GetValue(const std::vector<TValue>& storage, size_t index) const override {
        return storage[index];
    }
};

}  // namespace Tandem
