#pragma once

#include <string>
#include <utility>

#include "persistence/LocalSave.h"
#include "persistence/Notification.h"

namespace Tandem {

// A persisted value: owns one store key, reads the store once when constructed, keeps the
// value in memory and writes every change through to the store at once. The store key is used
// unchanged. A key built without a store key, or with an empty one, lives in memory only and
// never touches the store. Two key objects for one store key do not see each other's changes;
// give every store key one owner. Main thread only.
//
// The concrete kinds (IntCfgKey, BoolCfgKey, FloatCfgKey, DoubleCfgKey, LongCfgKey,
// StringCfgKey, IntListCfgKey, EnumCfgKey) define how the value is stored.
template <class T>
class CfgKey {
public:
    virtual ~CfgKey() = default;
    CfgKey(const CfgKey&) = delete;
    CfgKey& operator=(const CfgKey&) = delete;

    const std::string& Key() const { return _key; }
    const std::string& PrefKey() const { return _key; }
    bool IsPersistent() const { return _mIsPersistent; }

    const T& Val() const { return _val; }

    // Writes the store first (even when the value is unchanged), then raises
    // OnChange(new, old) and OnChange0(). There is no equality test.
    void Val(T value) {
        if (_mIsPersistent) SaveVal(PrefKey(), value);
        T old = std::move(_val);
        _val = std::move(value);
        T now = _val;  // handlers may set the key again
        OnChange.Raise(now, old);
        OnChange0.Raise();
    }

    // Writes the current value again, for values changed in place (lists).
    virtual void Save() {
        if (_mIsPersistent) SaveVal(PrefKey(), _val);
    }

    // Deletes the store key. The value in memory stays; a later set writes the key again.
    void ClearData() {
        if (_mIsPersistent) LocalSave::DeleteKey(_key);
    }

    Notification<const T&, const T&> OnChange;  // (new value, old value), after every set
    Notification<> OnChange0;                   // after OnChange, on every set

protected:
    explicit CfgKey(T defaultVal) : _val(std::move(defaultVal)) {}

    // The kinds call Load(defaultVal) in their constructors, where their LoadVal is reachable.
    CfgKey(std::string key, T defaultVal)
        : _key(std::move(key)), _mIsPersistent(!_key.empty()), _val(std::move(defaultVal)) {}

    void Load(const T& defaultVal) {
        if (_mIsPersistent) _val = LoadVal(_key, defaultVal);
    }

    virtual void SaveVal(const std::string& key, const T& val) {
        (void)key;
        (void)val;
    }
    virtual T LoadVal(const std::string& key, const T& defaultVal) {
        (void)key;
        return defaultVal;
    }

    std::string _key;             // the store key, unchanged
    bool _mIsPersistent = false;  // _key is not empty
    T _val;                       // the current value
};

}  // namespace Tandem
