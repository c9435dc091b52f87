#pragma once

#include <string>
#include <vector>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/RenderTypes.h"

namespace Platform {
class Canvas;
class GameObject;
class Text;
}  // namespace Platform

namespace Tandem {

// The debug menu on screen, for developer runs (`--dev`; off otherwise): every action
// registered with DebugMgr becomes a button, the registered keys run their actions, and a
// read-out shows "fps:{0}" and the registered information lines.
//
// The layout follows DebugMgr's grid: cells of width x height screen pixels, the first one at
// (initPosX, initPosY) from the top-left corner. Row 0 holds the toggle button (kToggleLabel:
// shows or hides the action buttons) and the read-out; the actions fill the rows below, left
// to right, as many columns as the screen's width takes. When they do not all fit on the
// screen, the last cell of each page turns to the next page ("Page 1/2"). The menu draws on
// its own overlay canvas above the window layers. Keys work whether the buttons are shown or
// not. Actions registered later (the launcher registers its own after some frames) are picked
// up on the next frame.
//
//   DevMenuView::Install();   // once, at start of a developer run
class DevMenuView : public Platform::Component {
public:
    static constexpr const char* kObjectName = "DevMenu";
    static constexpr const char* kToggleLabel = "Debug";
    static constexpr int kSortingOrder = 90;  // above the window layers (0..3)
    static constexpr float kFontSize = 20;

    bool isOpen = false;  // the action buttons are shown (the toggle opens them)

    // The view in the scene, made on first call.
    static DevMenuView* Install();

    void Update() override;

    // The grid cell (column, row) in screen pixels, origin at the bottom-left as input and
    // screenshots' conversions use it (row 0 is the top row).
    Platform::Rect CellRect(int column, int row) const;
    // Action buttons per row at the current screen width, and rows of them below row 0.
    int Columns() const;
    int Rows() const;
    // Pages the actions take, and the one shown.
    int PageCount() const;
    int Page() const { return mPage; }

    // The menu's controls, for tools and tests.
    const std::string& ReadoutText() const;
    // The labels of the buttons on screen, in grid order (the toggle first).
    std::vector<std::string> ButtonLabels() const;

    void Toggle();
    void NextPage();

private:
    void Build();
    void Rebuild();
    void RunKeys();
    void UpdateReadout();
    // Adds a button at a cell; `menuIndex` < 0 for the menu's own buttons.
    void AddButton(const std::string& label, int column, int row, int menuIndex);
    void RunMenuAt(int menuIndex, const std::string& name);
    int PerPage() const;

    Platform::Handle<Platform::Canvas> mCanvas;
    Platform::Handle<Platform::GameObject> mButtons;  // parent of the grid's buttons
    Platform::Handle<Platform::Text> mReadout;
    std::vector<Platform::Handle<Platform::GameObject>> mButtonObjects;
    Subscriptions mButtonClicks;  // of the buttons above
    size_t mBuiltMenus = 0;       // menus registered when the grid was last built
    int mBuiltWidth = 0;          // screen size the grid was built for
    int mBuiltHeight = 0;
    int mPage = 0;
    float mLastFrameTime = 0;  // unscaled time of the last fps reading
    int mFrames = 0;           // frames since then
    float mFps = 0;
    std::string mReadoutText;
};

}  // namespace Tandem
