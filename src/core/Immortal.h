#pragma once

#include <new>
#include <utility>

namespace Tandem {

// Static storage whose object is built on construction and never destroyed.
// The buses and singleton slots live in one: objects torn down at process exit may still
// unregister from them, whatever order the exit destroys statics in. Heap memory the object
// holds stays reachable from static storage, so leak checkers do not report it.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        ::new (static_cast<void*>(mStorage)) T(std::forward<Args>(args)...);
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() { return *Get(); }
    T* operator->() { return Get(); }

private:
    T* Get() { return std::launder(reinterpret_cast<T*>(mStorage)); }

    alignas(T) unsigned char mStorage[sizeof(T)];  // the object; no destructor ever runs
};

}  // namespace Tandem
