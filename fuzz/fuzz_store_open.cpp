// Fuzzes opening the save: whatever bytes lie in save.db, opening must not crash or fail, a
// file that is not usable must be kept aside unchanged, and the store must then save and
// reopen. Inputs starting with an odd byte patch a valid save instead of replacing it, to
// reach deeper into the database reader.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace fs = std::filesystem;
using Platform::KeyValueStore;
using Platform::StoreOpenStatus;

namespace {

std::string gDir;       // the data folder, emptied before every input
std::string gTemplate;  // a valid save with a few keys

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void EmptyFolder() {
    for (const auto& entry : fs::directory_iterator(gDir)) fs::remove_all(entry.path());
}

// Applies (offset high, offset low, value) triples to the template.
std::string Patched(const uint8_t* data, size_t size) {
    std::string bytes = gTemplate;
    for (size_t i = 0; i + 2 < size; i += 3) {
        size_t offset = ((size_t{data[i]} << 8) | data[i + 1]) % bytes.size();
        bytes[offset] = static_cast<char>(data[i + 2]);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // PYLON_FUZZ_LOG=1 shows the store's log when replaying a finding.
    if (std::getenv("PYLON_FUZZ_LOG"))
        Platform::Log::AddSink(std::make_shared<Platform::ConsoleSink>());
    std::string base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/pylon-fuzz-store-XXXXXX";
    gDir = mkdtemp(pattern.data());
    KeyValueStore store;
    if (!store.Open(gDir).Ok()) Fail("cannot make the template", gDir);
    for (int i = 0; i < 40; ++i) {
        store.SetInt("Int_" + std::to_string(i), i * 7919);
        store.SetString("Str_" + std::to_string(i), std::string(static_cast<size_t>(i * 3), 'q'));
        store.SetFloat("Flt_" + std::to_string(i), static_cast<float>(i) / 3.f);
    }
    store.Close();
    gTemplate = ReadFile(gDir + "/" + KeyValueStore::kFileName);
    std::atexit([] { fs::remove_all(gDir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmptyFolder();
    const bool patch = size > 0 && (data[0] & 1);
    const std::string bytes = patch ? Patched(data + 1, size - 1)
                                    : std::string(reinterpret_cast<const char*>(data), size);
    const std::string path = gDir + "/" + KeyValueStore::kFileName;
    WriteFile(path, bytes);
    {
        KeyValueStore store;
        Platform::StoreOpenResult result = store.Open(gDir);
        if (!result.Ok()) Fail("open failed", result.mMessage);
        if (result.mStatus == StoreOpenStatus::Recovered) {
            if (ReadFile(result.mSetAsidePath) != bytes)
                Fail("set-aside file changed", result.mSetAsidePath);
            if (store.Count() != 0) Fail("a fresh store is not empty", result.mMessage);
        }
        store.SetInt("fuzz", 1234);
        store.SetString("fuzz_text", "after");
        if (!store.Save()) Fail("save failed", result.mMessage);
    }
    KeyValueStore again;
    Platform::StoreOpenResult result = again.Open(gDir);
    if (result.mStatus != StoreOpenStatus::Opened)
        Fail("reopen did not open cleanly", result.mMessage);
    if (again.GetInt("fuzz") != 1234 || again.GetString("fuzz_text") != "after") {
        Fail("saved values lost", path);
    }
    again.Close();
    EmptyFolder();  // libFuzzer may end without running exit handlers: leave nothing behind
    return 0;
}
