#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace Tandem {

// The untyped argument array of a message; valid only during the call that receives it.
using MsgArgs = std::span<const std::any>;

// A receiver of numbered messages, as Send::Subscribe registers it.
class BroadcastCallBack {
public:
    using Action = std::function<void(MsgArgs)>;

    explicit BroadcastCallBack(Action action = {}) : mAction(std::move(action)) {}

    // Runs the action, if any.
    void operator()(MsgArgs args) const {
        if (mAction) mAction(args);
    }

    // The argument at `index` viewed as T, or null when it is missing or of another type.
    template <class T>
    static const T* Arg(MsgArgs args, size_t index) {
        return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    }

    Action mAction;  // what to run; may be empty
};

}  // namespace Tandem
