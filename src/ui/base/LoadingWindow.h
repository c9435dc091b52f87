#pragma once

#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

// The start-up screen: opened by the launcher while the tables load and closed when start-up
// has run. While open it listens to the message LoadingProgress and ignores its value.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    void InitMsg() override;

    // Progress messages heard while open.
    int ProgressCount() const { return mProgressCount; }

private:
    int mProgressCount = 0;
};

}  // namespace Tandem
