/*
 * Builds a paged grid of buttons from DebugMgr's action list and refreshes it from Update. Rebuild
 * is the one place where the grid is made: it discards the old buttons, records the menu count and
 * screen size it worked with, and adds the toggle, the current page's actions and, if needed, the
 * page button. Update compares those records with the present values and rebuilds on a difference,
 * then handles keys and the read-out. Clicks and keys both end in RunMenuAt, which takes an index
 * together with the label seen earlier, because the list can change in between.
 */
#include "presentation/DevMenuView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/DebugMgr.h"

namespace Tandem {
namespace {

constexpr Platform::Color kButtonColor{0.10f, 0.10f, 0.12f, 0.78f};
constexpr Platform::Color kToggleColor{0.55f, 0.20f, 0.20f, 0.85f};
constexpr Platform::Color kPageColor{0.20f, 0.30f, 0.55f, 0.85f};
constexpr float kGap = 2;          // pixels between neighbouring buttons
constexpr int kToggleButton = -1;  // the menu's own buttons, in place of an action's index
constexpr int kPageButton = -2;

// Places `go` on the screen rectangle `r` (bottom-left origin) of a pixel canvas.
void PlaceAt(Platform::GameObject& go, const Platform::Rect& r) {
    if (auto* rect = go.GetComponent<Platform::RectTransform>()) {
        // The gap comes off the size only, so a 200 x 70 cell holds a 198 x 68 control and
        // neighbours stay 2 pixels apart.
        rect->SetLayout({0, 0}, {0, 0}, {0, 0}, {r.width - kGap, r.height - kGap}, {r.x, r.y});
    }
}

}  // namespace

DevMenuView* DevMenuView::Install() {
    if (auto* live = Platform::Scene::Active().FindObjectOfType<DevMenuView>(true)) return live;
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas(kObjectName, kSortingOrder);
    auto* view = canvas->gameObject().AddComponent<DevMenuView>();
    view->mCanvas = canvas;
    view->Build();
    return view;
}

// The button parent and the read-out have to be stored before Rebuild runs: AddButton does nothing
// without the parent, and the read-out is placed only if its handle is set.
void DevMenuView::Build() {
    Platform::Transform* root = &gameObject().transform();
    Platform::GameObject* buttons = Platform::UiFactory::CreateRect("Buttons", root);
    buttons->GetComponent<Platform::RectTransform>()->Stretch();
    mButtons = buttons;
    Platform::Text* readout = Platform::UiFactory::CreateText("Readout", root, "", kFontSize);
    readout->SetAlignment(Platform::TextAlign::Left);
    mReadout = readout;
    mLastFrameTime = Platform::Time::UnscaledNow();
    Rebuild();
}

Platform::Rect DevMenuView::CellRect(int column, int row) const {
    const DebugMgr* d = DebugMgr::Instance();
    const float w = static_cast<float>(d->width);
    const float h = static_cast<float>(d->height);
    const float left = static_cast<float>(d->initPosX) + static_cast<float>(column) * w;
    const float top = static_cast<float>(d->initPosY) + static_cast<float>(row) * h;
    // Rows count downwards while y grows upwards, so y is the cell's lower edge measured from the
    // bottom. With the default grid on a screen 1080 high, cell (1, 1) has left 40 + 200 = 240,
    // top 70 and y = 1080 - 70 - 70 = 940.
    return {left, static_cast<float>(Platform::Screen::Height()) - top - h, w, h};
}

int DevMenuView::Columns() const {
    const DebugMgr* d = DebugMgr::Instance();
    if (d->width <= 0) return 1;
    // Integer division drops a column that would fit only in part: 1920 wide gives (1920 - 40) /
    // 200 = 9. At least one column is kept on a very narrow screen.
    return std::max(1, (Platform::Screen::Width() - d->initPosX) / d->width);
}

int DevMenuView::Rows() const {
    const DebugMgr* d = DebugMgr::Instance();
    if (d->height <= 0) return 1;
    // The subtracted row is row 0 with the toggle and read-out: 1080 / 70 = 15 rows in total, 14
    // of them for actions.
    return std::max(1, (Platform::Screen::Height() - d->initPosY) / d->height - 1);
}

// The result is at least 1, which PageCount relies on as its divisor. A 9 x 14 grid has 126 cells,
// so 126 actions fit on one page, while 130 leave 125 per page and one cell for turning.
int DevMenuView::PerPage() const {
    const int cells = Columns() * Rows();
    const int menus = static_cast<int>(DebugMgr::Instance()->Menus().size());
    // One cell turns the page when the actions do not fit.
    return menus <= cells ? std::max(1, cells) : std::max(1, cells - 1);
}

int DevMenuView::PageCount() const {
    const int menus = static_cast<int>(DebugMgr::Instance()->Menus().size());
    const int per = PerPage();
    // Rounds up: 130 actions at 125 per page give (130 + 124) / 125 = 2. An empty list still has
    // one page.
    return std::max(1, (menus + per - 1) / per);
}

void DevMenuView::Rebuild() {
    for (auto& handle : mButtonObjects) {
        if (Platform::GameObject* go = handle.Get()) {
            go->SetActive(false);  // out of reach of the pointer until it is gone
            Platform::Object::Destroy(go);
        }
    }
    mButtonObjects.clear();
    const DebugMgr* d = DebugMgr::Instance();
    // Update compares against these three values, so they must be refreshed on each rebuild or the
    // grid would be remade every frame.
    mBuiltMenus = d->Menus().size();
    mBuiltWidth = Platform::Screen::Width();
    mBuiltHeight = Platform::Screen::Height();
    // A larger screen or a shorter list can leave fewer pages than before, so the old page number
    // may be past the end.
    mPage = std::clamp(mPage, 0, PageCount() - 1);

    AddButton(kToggleLabel, 0, 0, kToggleButton);
    if (Platform::Text* readout = mReadout.Get()) {
        Platform::Rect r = CellRect(1, 0);
        // The read-out starts in column 1 and stretches to the right screen edge, but never gets
        // narrower than one cell.
        r.width = std::max(r.width, static_cast<float>(mBuiltWidth) - r.x);
        PlaceAt(readout->gameObject(), r);
    }
    if (!isOpen) return;

    const int columns = Columns();
    const int per = PerPage();
    // With 130 actions at 125 per page, the second page (mPage 1) covers indices 125 to 129. Cells
    // are counted from the page's start, so its first action is again at column 0, row 1.
    const int first = mPage * per;
    const int last = std::min(static_cast<int>(mBuiltMenus), first + per);
    for (int i = first; i < last; ++i) {
        const int cell = i - first;
        AddButton(d->Menus()[static_cast<size_t>(i)].name, cell % columns, 1 + cell / columns, i);
    }
    if (PageCount() > 1) {
        // The cell after a full page, so the button keeps its place on a partly filled last page
        // too. With 9 columns, cell 125 is column 8, row 14, the last of the grid.
        const int cell = per;
        AddButton(fmt::format("Page {0}/{1}", mPage + 1, PageCount()), cell % columns,
                  1 + cell / columns, kPageButton);
    }
}

void DevMenuView::AddButton(const std::string& label, int column, int row, int menuIndex) {
    Platform::GameObject* parent = mButtons.Get();
    if (!parent) return;
    Platform::Color color = menuIndex == kToggleButton ? kToggleColor
                            : menuIndex == kPageButton ? kPageColor
                                                       : kButtonColor;
    Platform::Button* button =
        Platform::UiFactory::CreateButton(label, &parent->transform(), color);
    PlaceAt(button->gameObject(), CellRect(column, row));
    Platform::Text* text =
        Platform::UiFactory::CreateText("Text", &button->transform(), label, kFontSize);
    text->GetRectTransform()->Stretch();

    // The listener holds a handle instead of a bare pointer, so a click arriving after the view is
    // gone does nothing. The label is captured by copy, as the caller's string may be a temporary.
    Platform::Handle<DevMenuView> self(this);
    const std::string& name = label;
    mButtonClicks += button->OnClick().AddListener([self, menuIndex, name] {
        DevMenuView* view = self.Get();
        if (!view) return;
        if (menuIndex == kToggleButton) {
            view->Toggle();
        } else if (menuIndex == kPageButton) {
            view->NextPage();
        } else {
            view->RunMenuAt(menuIndex, name);
        }
    });
    mButtonObjects.emplace_back(&button->gameObject());
}

void DevMenuView::RunMenuAt(int menuIndex, const std::string& name) {
    const auto& menus = DebugMgr::Instance()->Menus();
    const auto index = static_cast<size_t>(menuIndex);
    // The list may have changed since the button was made; the label must still match.
    if (index >= menus.size() || menus[index].name != name) {
        Platform::Log::Warning("DevMenu action {0} is gone", name);
        return;
    }
    std::function<void()> action = menus[index].action;  // the action may change the list
    if (action) action();
}

void DevMenuView::Toggle() {
    isOpen = !isOpen;
    Rebuild();
}

void DevMenuView::NextPage() {
    // Wraps from the last page to the first; PageCount is at least 1, so the remainder is defined.
    mPage = (mPage + 1) % PageCount();
    Rebuild();
}

void DevMenuView::Update() {
    const DebugMgr* d = DebugMgr::Instance();
    if (d->Menus().size() != mBuiltMenus || Platform::Screen::Width() != mBuiltWidth ||
        Platform::Screen::Height() != mBuiltHeight) {
        Rebuild();
    }
    RunKeys();
    UpdateReadout();
}

void DevMenuView::RunKeys() {
    const auto& menus = DebugMgr::Instance()->Menus();
    // Matches are collected before anything runs, because an action may register more menus and so
    // invalidate the list being walked. Every action bound to a pressed key runs, whereas
    // DebugMgr::RunKey stops at the first.
    std::vector<std::pair<size_t, std::string>> pressed;
    for (size_t i = 0; i < menus.size(); ++i) {
        if (!menus[i].key.empty() && Platform::Input::GetKeyDown(menus[i].key)) {
            pressed.emplace_back(i, menus[i].name);
        }
    }
    for (const auto& [index, name] : pressed) RunMenuAt(static_cast<int>(index), name);
}

void DevMenuView::UpdateReadout() {
    const DebugMgr* d = DebugMgr::Instance();
    ++mFrames;
    const float now = Platform::Time::UnscaledNow();
    // The second condition prevents a division by zero when the interval is set to 0 and no time
    // has passed. As an example, 30 frames in 0.5 seconds read as 60 fps; between readings the
    // last value stays.
    if (now - mLastFrameTime >= d->frameUpdateInterval && now > mLastFrameTime) {
        mFps = static_cast<float>(mFrames) / (now - mLastFrameTime);
        mFrames = 0;
        mLastFrameTime = now;
    }
    std::string text = fmt::format("fps:{0}", std::round(mFps * 10.f) / 10.f);
    if (d->IsShowingTriangles())
        text += fmt::format(" tris:{0} calls:{1}", DebugMgr::FrameTriangles(),
                            DebugMgr::FrameDrawCalls());
    for (const DebugMgr::TextProvider& line : d->DebugInfoForever()) {
        // Calling an empty std::function would throw, so such lines are left out.
        if (!line) continue;
        text += '\n';
        text += line();
    }
    mReadoutText = text;
    if (Platform::Text* readout = mReadout.Get()) readout->SetText(text);
}

const std::string& DevMenuView::ReadoutText() const {
    return mReadoutText;
}

std::vector<std::string> DevMenuView::ButtonLabels() const {
    std::vector<std::string> labels;
    for (const auto& handle : mButtonObjects) {
        Platform::GameObject* go = handle.Get();
        // Buttons that are destroyed or waiting for it are not reported, even while their handles
        // are still listed.
        if (go && !go->IsPendingDestroy()) labels.push_back(go->Name());
    }
    return labels;
}

}  // namespace Tandem
