/*
 * Checks HeapQueue, a binary min-heap ordered by CompareTo, through its return values and the
 * array layout that Items() exposes. One test drives it beside a std::multiset as a model. The
 * Tagged tests pin which of several equal items goes where, since keys alone can't show that. The
 * expected layouts are exact, so a different but still valid sift would fail them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/HeapQueue.h"
#include "platform/Random.h"

namespace Tandem::CoreTest {

// A key compared by value and a tag that tells equal keys apart.
struct Tagged {
    int mKey;
    char mTag;
    int CompareTo(const Tagged& other) const {
        return mKey < other.mKey ? -1 : (mKey > other.mKey ? 1 : 0);
    }
    bool operator==(const Tagged& other) const { return mKey == other.mKey && mTag == other.mTag; }
};

// Compares each item with its parent at (i - 1) / 2, so items 1 and 2 are checked against item 0.
// Equal neighbours pass, and so do vectors with fewer than two items.
template <class T>
bool IsHeap(const std::vector<T>& items) {
    for (size_t i = 1; i < items.size(); ++i) {
        if (HeapCompare()(items[(i - 1) / 2], items[i]) > 0) return false;
    }
    return true;
}

std::vector<char> Tags(const std::vector<Tagged>& items) {
    std::vector<char> tags;
    for (const Tagged& t : items) tags.push_back(t.mTag);
    return tags;
}

TEST(HeapQueueTest, RandomPushesAndPopsMatchASortedList) {
    Platform::Random::InitState(2199032);
    HeapQueue<int> queue;
    std::multiset<int> expected;
    for (int step = 0; step < 5000; ++step) {
        // An empty model forces a push, so Peek() and Pop() below never meet an empty queue.
        bool push = expected.empty() || Platform::Random::Range(0, 3) != 0;
        if (push) {
            int value = Platform::Random::Range(-50, 50);  // many duplicates
            queue.Push(value);
            expected.insert(value);
        } else {
            ASSERT_EQ(queue.Peek(), *expected.begin());
            ASSERT_EQ(queue.Pop(), *expected.begin());
            expected.erase(expected.begin());
        }
        ASSERT_EQ(queue.Count(), static_cast<int>(expected.size()));
        ASSERT_TRUE(IsHeap(queue.Items())) << "after step " << step;
    }
    std::vector<int> drained;
    while (!queue.IsEmpty()) drained.push_back(queue.Pop());
    // The four-iterator form of std::equal also fails when the lengths differ, so lost or extra
    // items show up.
    EXPECT_TRUE(std::equal(drained.begin(), drained.end(), expected.begin(), expected.end()));
}

TEST(HeapQueueTest, PushLeavesEqualItemsBelowTheirParent) {
    HeapQueue<Tagged> queue;
    queue.Push({1, 'a'});
    queue.Push({1, 'b'});  // the parent is not strictly greater: it stays below
    queue.Push({0, 'c'});  // strictly smaller: it rises to the root
    EXPECT_EQ(Tags(queue.Items()), (std::vector<char>{'c', 'b', 'a'}));
}

TEST(HeapQueueTest, PopTakesTheRightChildOnTies) {
    HeapQueue<Tagged> queue;
    // The pushes leave r, a, b, z. Popping r leaves a hole whose children a and b tie at 1; the
    // right one, b, moves up and z fills its place, giving b, a, z.
    for (Tagged t : {Tagged{0, 'r'}, Tagged{1, 'a'}, Tagged{1, 'b'}, Tagged{5, 'z'}}) queue.Push(t);
    EXPECT_EQ(queue.Pop().mTag, 'r');
    EXPECT_EQ(Tags(queue.Items()), (std::vector<char>{'b', 'a', 'z'}));
}

TEST(HeapQueueTest, PopSiftsTheLastItemFromALeafUpwards) {
    // Heap 0, 2a, 3, 2b, 4, 5, 6, 2c. A top-down sift would stop 2c at the root (no child is
    // strictly smaller); the bottom-up sift walks the hole to a leaf and 2c stays there.
    HeapQueue<Tagged> queue;
    for (Tagged t : {Tagged{0, 'r'}, Tagged{2, 'a'}, Tagged{3, 'x'}, Tagged{2, 'b'}, Tagged{4, 'y'},
                     Tagged{5, 'v'}, Tagged{6, 'w'}, Tagged{2, 'c'}}) {
        queue.Push(t);
    }
    ASSERT_EQ(Tags(queue.Items()), (std::vector<char>{'r', 'a', 'x', 'b', 'y', 'v', 'w', 'c'}));
    EXPECT_EQ(queue.Pop().mTag, 'r');
    // The hole takes a, then b, and ends at index 3, which has no children among the seven items
    // left. There 2c meets its parent 2b, isn't strictly smaller, and stays.
    EXPECT_EQ(Tags(queue.Items()), (std::vector<char>{'a', 'b', 'x', 'c', 'y', 'v', 'w'}));
    std::vector<char> order;
    while (!queue.IsEmpty()) order.push_back(queue.Pop().mTag);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'x', 'y', 'v', 'w'}));
}

TEST(HeapQueueTest, ContainsRemoveAndClear) {
    HeapQueue<int> queue;
    for (int v : {5, 3, 8, 1, 9, 2}) queue.Push(v);
    EXPECT_TRUE(queue.Contains(8));
    EXPECT_FALSE(queue.Contains(7));
    EXPECT_TRUE(queue.Remove(3));
    EXPECT_FALSE(queue.Remove(3));
    EXPECT_TRUE(IsHeap(queue.Items()));
    EXPECT_EQ(queue.First(), 1);
    EXPECT_TRUE(queue.Remove(1));  // the root
    EXPECT_EQ(queue.Peek(), 2);
    // Six items were pushed and two removals succeeded; the second Remove(3) took nothing.
    EXPECT_EQ(queue.Count(), 4);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    EXPECT_THROW(queue.Peek(), std::out_of_range);
}

}  // namespace Tandem::CoreTest
