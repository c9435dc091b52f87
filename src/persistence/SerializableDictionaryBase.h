#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"

namespace Tandem {

// A map set per scene together with a component's other settings. In memory it is an ordinary
// hash map; the scene's stored settings hold it as two parallel lists, m_keys and m_values,
// that the scene loader reads and writes around OnBeforeSerialize and OnAfterDeserialize.
// TValueStorage is the type the value list stores; GetValue and SetValue convert.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public std::unordered_map<TKey, TValue> {
public:
    using Map = std::unordered_map<TKey, TValue>;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Map& other) { CopyFrom(other); }
    SerializableDictionaryBase(const SerializableDictionaryBase& other) : Map() { CopyFrom(other); }
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    virtual ~SerializableDictionaryBase() = default;

    // Clears this map, then copies every pair of `other`.
    void CopyFrom(const Map& other) {
        this->clear();
        for (const auto& [key, value] : other) (*this)[key] = value;
    }

    // Fills both lists with the pairs, in the map's enumeration order.
    virtual void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace(this->size());
        m_keys->reserve(this->size());
        size_t index = 0;
        for (const auto& [key, value] : *this) {
            m_keys->push_back(key);
            SetValue(*m_values, index++, value);
        }
    }

    // Rebuilds the map from the lists (a key listed twice keeps its last value), then drops
    // the lists. Missing lists, or lists of different lengths, leave the map as it is.
    virtual void OnAfterDeserialize() {
        if (!m_keys || !m_values) return;
        if (m_keys->size() != m_values->size()) {
            Platform::Log::Error("Stored map has {0} keys but {1} values; it is left unchanged",
                                 m_keys->size(), m_values->size());
            return;
        }
        this->clear();
        for (size_t i = 0; i < m_keys->size(); ++i) (*this)[(*m_keys)[i]] = GetValue(*m_values, i);
        m_keys.reset();
        m_values.reset();
    }

    std::optional<std::vector<TKey>> m_keys;             // stored keys; none when not loaded
    std::optional<std::vector<TValueStorage>> m_values;  // stored values, parallel to m_keys

protected:
    virtual void SetValue(std::vector<TValueStorage>& storage, size_t index,
                          const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, size_t index) const = 0;
};

}  // namespace Tandem
