#include "window/GlTestContext.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/scene3d/RenderSystem.h"

namespace PylonTest {
namespace {

constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr const char* kReexecMark = "PYLON_TEST_UNDER_XVFB";

// Runs this test binary again, with the same arguments, under xvfb-run. Returns only if
// that is not possible.
void ReexecUnderXvfb() {
    if (std::getenv(kReexecMark) != nullptr || std::getenv("DISPLAY") != nullptr) return;
    if (access(kXvfbRun, X_OK) != 0) return;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    // -noreset: the server would otherwise reset whenever its last client leaves, and a window
    // opened during a reset fails with "x11 not available".
    std::vector<std::string> args{kXvfbRun, "-a", "-s", "-screen 0 1280x1024x24 -noreset"};
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        args.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv(kReexecMark, "1", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::fprintf(stderr, "window tests: no GL context offscreen; running again under xvfb-run\n");
    execv(kXvfbRun, argv.data());
}

#if defined(__SANITIZE_ADDRESS__)
// Mesa and its driver keep a few allocations for the life of the process and are unloaded
// when SDL closes them, which leaves the leak checker with stacks it cannot name. Keeping
// the libraries loaded lets the suppressions below name them; leaks in our own code are
// still reported.
void PinGlLibraries() {
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libGL.so.1",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
}
#else
void PinGlLibraries() {}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// SDL's X11 driver starts D-Bus, which keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

void UseHeadlessVideo() {
    PinGlLibraries();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
}

Platform::Camera* MakeMainCamera(Platform::Color background, Platform::Vector3 at) {
    Platform::GameObject* go = Platform::GameObject::Create("Main Camera");
    go->SetTag(Platform::Camera::kMainCameraTag);
    go->transform().SetPosition(at);
    Platform::Camera* camera = go->AddComponent<Platform::Camera>();
    camera->SetBackgroundColor(background);
    return camera;
}

bool GlTestContext::OpenForScene(int width, int height) {
    if (!Open(false, width, height)) return false;
    Platform::RenderSystem::Get().SetRenderer(&mRenderer);
    return true;
}

bool GlTestContext::Open(bool gles, int width, int height) {
    UseHeadlessVideo();
    Platform::WindowSettings settings;
    settings.mWidth = width;
    settings.mHeight = height;
    settings.mHidden = true;
    settings.mGles = gles;
    mWindow = Platform::Window::Create(settings, &mError);
    if (!mWindow && !gles) {
        ReexecUnderXvfb();
        return false;
    }
    if (!mWindow) return false;
    return mRenderer.Init(&mError);
}

bool Near(Platform::Color actual, Platform::Color expected, float tolerance) {
    return std::fabs(actual.r - expected.r) <= tolerance &&
           std::fabs(actual.g - expected.g) <= tolerance &&
           std::fabs(actual.b - expected.b) <= tolerance;
}

std::string Describe(Platform::Color c) {
    return fmt::format("({0:.0f}, {1:.0f}, {2:.0f})", c.r * 255, c.g * 255, c.b * 255);
}

std::string TempPath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / fmt::format("pylon-window-{0}", getpid());
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

int CountInk(const Platform::Image& image, int x, int y, int w, int h, Platform::Color background) {
    int count = 0;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
            if (!Near(image.At(px, py), background, 2.f / 255.f)) ++count;
        }
    }
    return count;
}

}  // namespace PylonTest
