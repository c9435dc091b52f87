/*
 * Shows a long list through a small set of reused cells. ShowList sizes the content and binds the
 * entries in view; scroll events and Update then call Bind again, which asks VisibleLines for the
 * current range, keeps the cells still inside it, gives free cells to the entries coming in and
 * makes a new cell when none is free. Entries count from 0 inside and from 1 in the public methods
 * and the callback. The layout setters only store their values, so the content's length follows
 * them at the next ShowList.
 */
#include "platform/ui/CircularScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Platform {

void CircularScrollList::SetCellTemplate(const std::string& path) {
    mFactory = [path](Transform* parent) { return Templates::Instantiate(path, parent); };
}

void CircularScrollList::SetPerLine(int cells) {
    // LineCount, Place and ScrollToIndex divide by this, so it must not be 0.
    mPerLine = std::max(1, cells);
}

void CircularScrollList::Init(CellCallback callback) {
    mCallback = std::move(callback);
    // Subscribes once; a later Init only swaps the callback. Without a ScrollRect the listener
    // stays inactive, and ShowList tries again.
    if (!mScrollListener.Active()) {
        if (ScrollRect* scroll = Scroll()) {
            mScrollListener =
                scroll->OnValueChanged().AddListener([this](Vector2) { Bind(false); });
        }
    }
}

void CircularScrollList::ShowList(int count) {
    if (!mScrollListener.Active()) Init(mCallback);
    mCount = std::max(0, count);
    LayoutContent();
    Bind(true);
}

void CircularScrollList::Refresh() {
    Bind(true);
}

void CircularScrollList::ScrollToTop() {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    if (mDirection == ListDirection::Vertical) {
        scroll->SetVerticalNormalizedPosition(1.f);
    } else {
        scroll->SetHorizontalNormalizedPosition(0.f);
    }
    Bind(false);
}

void CircularScrollList::ScrollToIndex(int index) {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return;
    const int axis = mDirection == ListDirection::Vertical ? 1 : 0;
    const int line = std::clamp(index - 1, 0, std::max(0, mCount - 1)) / mPerLine;
    const Vector2 contentSize = content->Size();
    const Vector2 viewSize = view->Size();
    const float room = axis == 1 ? contentSize.y - viewSize.y : contentSize.x - viewSize.x;
    const float offset =
        std::clamp(mPadding + static_cast<float>(line) * Stride(axis), 0.f, std::max(0.f, room));
    Vector2 anchored = content->AnchoredPosition();
    // The content hangs from its top-left corner: moving it up (positive y) or left (negative x)
    // brings later lines into view.
    if (axis == 1) {
        anchored.y = offset;
    } else {
        anchored.x = -offset;
    }
    scroll->StopMovement();
    content->SetAnchoredPosition(anchored);
    Bind(false);
}

GameObject* CircularScrollList::CellAt(int index) const {
    for (const Cell& c : mCells) {
        if (c.mIndex == index - 1) return c.mObject.Get();
    }
    return nullptr;
}

std::vector<int> CircularScrollList::VisibleIndices() const {
    std::vector<int> out;
    for (const Cell& c : mCells) {
        if (c.mIndex >= 0 && c.mObject) out.push_back(c.mIndex + 1);
    }
    // Reuse leaves mCells in no particular entry order.
    std::sort(out.begin(), out.end());
    return out;
}

void CircularScrollList::Awake() {
    if (!GetComponent<ScrollRect>())
        Log::Warning("CircularScrollList on {0} has no ScrollRect", gameObject().Name());
}

void CircularScrollList::OnDestroy() {
    // The listener captures `this`, so it must not outlive the list.
    mScrollListener.Reset();
}

void CircularScrollList::Update() {
    if (mCount > 0) Bind(false);
}

ScrollRect* CircularScrollList::Scroll() const {
    return GetComponent<ScrollRect>();
}

float CircularScrollList::Stride(int axis) const {
    return axis == 0 ? mCellSize.x + mSpacing.x : mCellSize.y + mSpacing.y;
}

int CircularScrollList::LineCount() const {
    // Rounds up so that a partly filled line counts: 10 entries at 3 per line give 4.
    return (mCount + mPerLine - 1) / mPerLine;
}

void CircularScrollList::LayoutContent() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const int lines = LineCount();
    const int axis = mDirection == ListDirection::Vertical ? 1 : 0;
    const float gap = axis == 1 ? mSpacing.y : mSpacing.x;
    // Each stride includes a gap, but none follows the last line: 4 lines of stride 105, gap 5 and
    // padding 10 take 20 + 420 - 5 = 435.
    const float length =
        lines > 0 ? 2.f * mPadding + static_cast<float>(lines) * Stride(axis) - gap : 0.f;
    const Vector2 anchored = content->AnchoredPosition();
    if (axis == 1) {
        content->SetLayout({0, 1}, {1, 1}, {0, 1}, {0, length}, anchored);
    } else {
        content->SetLayout({0, 0}, {0, 1}, {0, 1}, {length, 0}, anchored);
    }
}

void CircularScrollList::VisibleLines(int& first, int& last) const {
    // The range 0 to -1 means no lines; the early returns leave it so.
    first = 0;
    last = -1;
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    const int lines = LineCount();
    if (!content || !view || lines == 0) return;
    // The content's top-left corner in the viewport's space.
    const Rect contentRect = content->LocalRect();
    const Vector3 topLeft = scroll->ContentToView().MultiplyPoint(
        {contentRect.x, contentRect.y + contentRect.height, 0});
    const Rect viewRect = view->LocalRect();
    const int axis = mDirection == ListDirection::Vertical ? 1 : 0;
    const float scrolled =
        axis == 1 ? topLeft.y - (viewRect.y + viewRect.height) : viewRect.x - topLeft.x;
    const float viewLength = axis == 1 ? viewRect.height : viewRect.width;
    const float stride = Stride(axis);
    if (stride <= 0.f) return;
    // With padding 10, stride 105, a scroll of 230 and a view of 300 long, the lines are floor(220
    // / 105) = 2 to floor(520 / 105) = 4. Flooring also keeps a view that ends before the first
    // line at a negative `last`, where truncation could give 0.
    first = static_cast<int>(std::floor((scrolled - mPadding) / stride));
    last = static_cast<int>(std::floor((scrolled + viewLength - mPadding) / stride));
    first = std::max(first, 0);
    last = std::min(last, lines - 1);
}

void CircularScrollList::Bind(bool rebindAll) {
    int firstLine = 0, lastLine = -1;
    VisibleLines(firstLine, lastLine);
    const int begin = firstLine * mPerLine;
    const int end = lastLine < firstLine ? begin : std::min(mCount, (lastLine + 1) * mPerLine);
    // Free the cells that left the view; keep the others where they are.
    // Cells by the entry they show now, so that binding runs in ascending order.
    std::vector<GameObject*> shown(static_cast<size_t>(std::max(0, end - begin)), nullptr);
    for (Cell& c : mCells) {
        if (!c.mObject || c.mIndex < begin || c.mIndex >= end) {
            c.mIndex = -1;
            continue;
        }
        shown[static_cast<size_t>(c.mIndex - begin)] = c.mObject.Get();
    }
    for (int index = begin; index < end; ++index) {
        if (GameObject* kept = shown[static_cast<size_t>(index - begin)]) {
            // An ordinary scroll leaves kept cells alone; only changed data or layout needs them
            // placed and filled again.
            if (rebindAll) {
                Place(*kept, index);
                if (mCallback) mCallback(kept, index + 1);
            }
            continue;
        }
        Cell* free = nullptr;
        for (Cell& c : mCells) {
            if (c.mIndex < 0 && c.mObject) {
                free = &c;
                break;
            }
        }
        if (!free) {
            GameObject* made = MakeCell();
            // The remaining entries stay without a cell until a later Bind tries again; the loop
            // at the end still hides the free ones.
            if (!made) break;
            mCells.push_back({made, -1});
            // Taken after push_back, which may move the elements.
            free = &mCells.back();
        }
        free->mIndex = index;
        GameObject* cell = free->mObject.Get();
        Place(*cell, index);
        cell->SetActive(true);
        if (mCallback) mCallback(cell, index + 1);
    }
    // Hiding waits until here so that a cell reused in this pass is not switched off and on again.
    for (Cell& c : mCells) {
        if (c.mIndex < 0 && c.mObject) c.mObject->SetActive(false);
    }
}

void CircularScrollList::Place(GameObject& cell, int index) const {
    auto* rt = cell.GetComponent<RectTransform>();
    if (!rt) return;
    const int line = index / mPerLine;
    const int column = index % mPerLine;
    Vector2 at;
    if (mDirection == ListDirection::Vertical) {
        at = {static_cast<float>(column) * Stride(0),
              -(mPadding + static_cast<float>(line) * Stride(1))};
    } else {
        at = {mPadding + static_cast<float>(line) * Stride(0),
              -(static_cast<float>(column) * Stride(1))};
    }
    rt->SetLayout({0, 1}, {0, 1}, {0, 1}, mCellSize, at);
}

GameObject* CircularScrollList::MakeCell() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return nullptr;
    if (!mFactory) {
        // Bind can get here every frame, so the error is logged once.
        if (!mWarnedNoFactory)
            Log::Error("CircularScrollList on {0}: no cell template", gameObject().Name());
        mWarnedNoFactory = true;
        return nullptr;
    }
    GameObject* cell = mFactory(&content->transform());
    if (!cell) return nullptr;
    // The factory may have ignored the parent it was given. Place needs the cell under the content
    // and skips one without a RectTransform, so both are settled here.
    if (cell->transform().Parent() != &content->transform())
        cell->transform().SetParent(&content->transform(), false);
    if (!cell->GetComponent<RectTransform>()) cell->AddComponent<RectTransform>();
    return cell;
}

}  // namespace Platform
