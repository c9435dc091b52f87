#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tandem {

// Three-way comparison for the heap: CompareTo on objects or through pointers, else `<`.
struct HeapCompare {
    template <class T>
    int operator()(const T& a, const T& b) const {
        if constexpr (requires { a->CompareTo(*b); }) {
            return a->CompareTo(*b);
        } else if constexpr (requires { a.CompareTo(b); }) {
            return a.CompareTo(b);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }
};

// A binary min-heap in an array: children of i at 2i+1 and 2i+2, the smallest item at 0.
// Equal items come out in the order the heap yields them, not in insertion order.
// Peek, First and Pop on an empty queue throw std::out_of_range.
template <class T, class Compare = HeapCompare>
class HeapQueue {
public:
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    const T& First() const { return Peek(); }
    const T& Peek() const {
        if (items.empty()) throw std::out_of_range("HeapQueue is empty");
        return items.front();
    }

    void Push(T item) {
        items.push_back(std::move(item));
        SiftUp(items.size() - 1);
    }

    // Removes the smallest item: the last item fills the root's place by a bottom-up sift
    // (the hole walks to a leaf taking the smaller child, the right one on ties, then the
    // item rises from there), which saves comparisons since it usually belongs low.
    T Pop() {
        if (items.empty()) throw std::out_of_range("HeapQueue is empty");
        T last = std::move(items.back());
        items.pop_back();
        if (items.empty()) return last;
        T result = std::move(items.front());
        size_t hole = 0;
        for (size_t child = 1; child < items.size(); child = 2 * hole + 1) {
            size_t right = child + 1;
            if (right < items.size() && compare(items[right], items[child]) <= 0) child = right;
            items[hole] = std::move(items[child]);
            hole = child;
        }
        items[hole] = std::move(last);
        SiftUp(hole);
        return result;
    }

    void Clear() { items.clear(); }

    bool Contains(const T& item) const {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    // Removes one occurrence of `item`; false if it is not queued. O(n) to find it.
    bool Remove(const T& item) {
        auto at = std::find(items.begin(), items.end(), item);
        if (at == items.end()) return false;
        size_t index = static_cast<size_t>(at - items.begin());
        std::swap(items[index], items.back());
        items.pop_back();
        if (index < items.size()) {
            SiftUp(index);
            SiftDown(index);
        }
        return true;
    }

    // The array in heap order (for checks and diagnostics).
    const std::vector<T>& Items() const { return items; }

private:
    // Moves the item at `index` towards the root while its parent compares strictly greater.
    void SiftUp(size_t index) {
        T item = std::move(items[index]);
        while (index > 0) {
            size_t parent = (index - 1) / 2;
            if (compare(items[parent], item) <= 0) break;
            items[index] = std::move(items[parent]);
            index = parent;
        }
        items[index] = std::move(item);
    }

    // Moves the item at `index` down while a child compares strictly smaller.
    void SiftDown(size_t index) {
        for (;;) {
            size_t smallest = index;
            for (size_t child = 2 * index + 1; child <= 2 * index + 2 && child < items.size();
                 ++child) {
                if (compare(items[child], items[smallest]) < 0) smallest = child;
            }
            if (smallest == index) return;
            std::swap(items[index], items[smallest]);
            index = smallest;
        }
    }

    std::vector<T> items;  // the heap
    [[no_unique_address]] Compare compare;
};

}  // namespace Tandem
