// The floor of the start-up benchmark: a program linked with the game's libraries that only
// opens the store in the folder given and exits, so that the game's own start-up cost is what
// remains of the difference.
#include <cstdio>

#include "platform/KeyValueStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pylon_store_only DATA_DIR\n");
        return 2;
    }
    Platform::KeyValueStore store;
    const bool ok = store.Open(argv[1]).Ok();
    store.Close();
    return ok ? 0 : 1;
}
