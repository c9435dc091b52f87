#include <cstdio>

#include "platform/Version.h"

int main() {
    std::printf("pylon %s\n", Platform::kAppVersion);
    return 0;
}
