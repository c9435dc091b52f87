#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Subscription.h"
#include "platform/Templates.h"

namespace Platform {

class GameObject;
class RectTransform;
class ScrollRect;

enum class ListDirection { Vertical = 0, Horizontal = 1 };

// A recycling list on a ScrollRect: of a long list of equal cells only those in view (plus
// one line) exist as objects; as the content scrolls, cells that leave the view are moved to
// the indices that come in and handed to the callback again. Cells are made once, from the
// cell factory (or template path), under the scroll area's content, whose anchors, pivot and
// size the list sets (vertical: stretched across the top; horizontal: down the left side).
// Cells are laid out in lines of PerLine() cells, from the top-left, CellSize() apart plus
// Spacing(), after Padding(). Indices given to the callback count from 1.
// Put it on the ScrollRect's object.
class CircularScrollList : public Component {
public:
    using CellCallback = std::function<void(GameObject* cell, int index)>;

    void SetCellFactory(Templates::Builder factory) { mFactory = std::move(factory); }
    // Cells from the template registered under `path`.
    void SetCellTemplate(const std::string& path);
    Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Vector2 size) { mCellSize = size; }
    Vector2 Spacing() const { return mSpacing; }
    void SetSpacing(Vector2 spacing) { mSpacing = spacing; }
    float Padding() const { return mPadding; }
    void SetPadding(float padding) { mPadding = padding; }
    int PerLine() const { return mPerLine; }
    void SetPerLine(int cells);  // at least 1
    ListDirection Direction() const { return mDirection; }
    void SetDirection(ListDirection direction) { mDirection = direction; }

    // The function that fills a cell for an index; set before ShowList.
    void Init(CellCallback callback);
    // The number of entries (0 or more): sizes the content and binds the cells in view.
    void ShowList(int count);
    // Calls the callback again for every cell in view (the data behind them changed).
    void Refresh();
    // Scroll to the first entry / to show entry `index` (1-based) at the start of the view.
    void ScrollToTop();
    void ScrollToIndex(int index);

    int Count() const { return mCount; }
    int CreatedCellCount() const { return static_cast<int>(mCells.size()); }
    // The cell showing entry `index` (1-based), or null when it is not in view.
    GameObject* CellAt(int index) const;
    // Indices (1-based) of the cells in view, ascending.
    std::vector<int> VisibleIndices() const;

    void Awake() override;
    void OnDestroy() override;
    // Re-binds when the content moved or the view changed size.
    void Update() override;

private:
    struct Cell {
        Handle<GameObject> mObject;
        int mIndex = -1;  // 0-based entry shown; -1: free
    };
    ScrollRect* Scroll() const;
    float Stride(int axis) const;
    int LineCount() const;
    void LayoutContent();
    // First and last line (0-based) that the view shows now.
    void VisibleLines(int& first, int& last) const;
    void Bind(bool rebindAll);
    void Place(GameObject& cell, int index) const;
    GameObject* MakeCell();

    Templates::Builder mFactory;
    CellCallback mCallback;
    Vector2 mCellSize{100.f, 100.f};  // canvas units
    Vector2 mSpacing;                 // between cells
    float mPadding = 0.f;             // before the first and after the last line
    int mPerLine = 1;                 // cells side by side in one line
    ListDirection mDirection = ListDirection::Vertical;
    int mCount = 0;                // entries
    std::vector<Cell> mCells;      // made so far, reused forever
    Subscription mScrollListener;  // on the scroll area's value change
    bool mWarnedNoFactory = false;
};

}  // namespace Platform
