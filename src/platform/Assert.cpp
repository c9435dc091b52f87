#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

namespace Platform {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Straight to stderr first: the log's sinks may be what is broken.
    std::fprintf(stderr, "PYLON_ASSERT failed: %s (%s) at %s:%d\n", condition, message, file, line);
    std::fflush(stderr);
    Log::Error("PYLON_ASSERT failed: {0} ({1}) at {2}:{3}", condition, message, file, line);
    std::abort();
}

}  // namespace Platform
