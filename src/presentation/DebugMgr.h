#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZrSceneSingleton.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RoutineHost.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform

namespace Tandem {

// The developer menu. Game code registers named actions (optionally with a key) and information
// lines. The menu itself is switched off in the shipped configuration: nothing is drawn and no
// key is handled, but every registration is kept so tools (the headless script's "debug LABEL"
// line, the --dev overlay) can run an action by its label.
class DebugMgr : public ZrSceneSingleton<DebugMgr> {
public:
    struct Menu {
        std::string name;  // label shown on the button
        std::string key;   // shortcut key name ("A", "Space"), empty for none
        std::function<void()> action;
    };
    using TextProvider = std::function<std::string()>;

    void AddDebugMenu(const std::string& menuName, std::function<void()> action);
    void AddDebugMenu(const std::string& menuName, const std::string& key,
                      std::function<void()> action);
    void DebugForever(TextProvider provider);  // accepted and ignored while the menu is off

    // Runs the first action registered under `label`; false if there is none.
    bool RunMenu(std::string_view label);
    // Runs the first action bound to `key`; false if there is none.
    bool RunKey(std::string_view key);
    const std::vector<Menu>& Menus() const { return _menus; }
    // The registered information lines (shown only by the --dev overlay).
    const std::vector<TextProvider>& DebugInfoForever() const { return mDebugInfoForever; }

    // The triangle overlay: once a second, every drawn model (the meshes under one "Model"
    // object, or under one parent) gets a label with its triangle count (vertex count with
    // _IsShowVertex), and the frame's total is kept for the frame-rate line. ShowTriangles
    // starts it, StopTriangles ends it; ToggleTriangles is the "面数调试" action.
    void ShowTriangles();
    void StopTriangles();
    void ToggleTriangles();
    bool IsShowingTriangles() const { return mShowingTriangles; }
    // Labels `transform`'s model with `triangles` (or `vertices`) and keeps it over the model.
    void SetTriangleLabel(Platform::Transform& transform, int triangles, int vertices);
    // Destroys every overlay label.
    void ClearTriangleLabels();
    // Triangles the last frame drew (scene passes), for the frame-rate line; 0 without a renderer.
    static long FrameTriangles();
    // Draw calls of the last frame; 0 without a renderer.
    static int FrameDrawCalls();

    std::map<uint32_t, Platform::Handle<Platform::Text>> mLabels;  // by the model's instance id
    Platform::Handle<Platform::Text> mTriangleLabelTxt;  // the template label; made on first use

    void Update() override;

    bool IsDebug() const { return false; }
    bool IsShowTriangleNum() const { return false; }

    // Overlay switches, toggled by the base debug commands.
    bool _IsShowTriangleNum = false;
    bool _IsShowVertex = false;

    float frameUpdateInterval = 0.5f;           // seconds between frame-rate readings
    int mBaseFontSize = 30;                     // overlay label size before the size bonus
    Platform::Color mDefaultColor{1, 1, 1, 1};  // label colour below the threshold
    int mBigThan = 2000;                        // triangle threshold
    Platform::Color mBigThanColor{1, 0, 0, 1};  // label colour at or above the threshold
    int initPosX = 40, initPosY = 0;            // first menu button, pixels
    int width = 200, height = 70;               // one menu button

    // The overlay label style for a mesh of `triangles` triangles.
    int TriangleLabelFontSize(int triangles) const { return mBaseFontSize + triangles / 1000; }
    Platform::Color TriangleLabelColor(int triangles) const {
        return triangles < mBigThan ? mDefaultColor : mBigThanColor;
    }

private:
    void TrianglePass();
    Platform::Text* LabelTemplate();
    Platform::Text* MakeLabel();

    bool mShowingTriangles = false;
    float mNextTrianglePass = 0.f;  // unscaled time of the next pass
    std::vector<Menu> _menus;
    std::vector<TextProvider> mDebugInfoForever;
};

}  // namespace Tandem
