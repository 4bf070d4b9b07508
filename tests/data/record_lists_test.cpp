/*
 * Checks a list that keeps the latest stored record first, finds records by id and proposes the
 * next free id. Units carry in their moved field the step at which they were stored, so a walk
 * shows both the order and which version of a record survived. One test follows a written table,
 * and another compares thousands of random steps with a plain vector. The remaining two bound the
 * holes that the list leaves behind and check changes made in place.
 */
#include <climits>
#include <random>

#include <gmock/gmock.h>

#include "data/record_lists.h"
#include "data/records.h"

namespace {

using namespace testing;
using namespace Vor_Data;

// The ids in the order of a walk, each with the step at which it was last stored.
template <class Units>
std::vector<std::pair<int, int>> walk(const Units& units) {
    std::vector<std::pair<int, int>> walked;
    walked.reserve(units.size());
    for (const Unit& unit : units) walked.emplace_back(unit.id, unit.moved);
    return walked;
}

// One operation and what must hold after it. An id of 0 means that nothing is stored or removed,
// so the table cannot use 0 as an id.
struct Step {
    int store = 0; // the id stored at this step, or none
    int remove = 0;
    std::vector<std::pair<int, int>> walk;
    int next_id;
};

TEST(RecordList, TheLatestStoredComesFirstAndTheNextIdFollowsTheHighest) {
    // The index of an entry is the step noted in moved. Storing 5 again at step 4 brings it to the
    // front as {5, 4}, while 9 keeps the next id at 10. An empty list gives 1, a list of -3 alone
    // gives -2, and after INT_MAX the next id wraps to INT_MIN.
    const Step steps[] = {
        {.walk = {}, .next_id = 1},
        {.store = 5, .walk = {{5, 1}}, .next_id = 6},
        {.store = 2, .walk = {{2, 2}, {5, 1}}, .next_id = 6},
        {.store = 9, .walk = {{9, 3}, {2, 2}, {5, 1}}, .next_id = 10},
        {.store = 5, .walk = {{5, 4}, {9, 3}, {2, 2}}, .next_id = 10},
        {.store = 5, .walk = {{5, 5}, {9, 3}, {2, 2}}, .next_id = 10},
        {.remove = 9, .walk = {{5, 5}, {2, 2}}, .next_id = 6},
        {.remove = 7, .walk = {{5, 5}, {2, 2}}, .next_id = 6},
        {.store = 2, .walk = {{2, 8}, {5, 5}}, .next_id = 6},
        {.store = -3, .walk = {{-3, 9}, {2, 8}, {5, 5}}, .next_id = 6},
        {.remove = 5, .walk = {{-3, 9}, {2, 8}}, .next_id = 3},
        {.remove = 2, .walk = {{-3, 9}}, .next_id = -2},
        {.store = INT_MAX, .walk = {{INT_MAX, 12}, {-3, 9}}, .next_id = INT_MIN},
        {.remove = INT_MAX, .walk = {{-3, 9}}, .next_id = -2},
        {.remove = -3, .walk = {}, .next_id = 1},
        {.store = 4, .walk = {{4, 15}}, .next_id = 5},
    };
    RecordList<Unit> units;
    for (int at = 0; at < std::ssize(steps); ++at) {
        const Step& step = steps[at];
        if (step.store) units.store_first({.id = step.store, .moved = at});
        if (step.remove) units.remove(step.remove);
        EXPECT_EQ(walk(units), step.walk) << "step " << at;
        EXPECT_EQ(units.size(), step.walk.size()) << "step " << at;
        EXPECT_EQ(units.next_id(), step.next_id) << "step " << at;
        for (const auto& [id, stored_at] : step.walk) EXPECT_EQ(units.find(id)->moved, stored_at);
        // 7 is never stored, and removing it at step 7 must change nothing.
        EXPECT_EQ(units.find(7), nullptr);
    }
}

// Against the plain vector, whose every store moves the whole list, over many stores of a few ids.
TEST(RecordList, ManyStoresAndRemovesKeepTheOrderOfThePlainVector) {
    // The fixed seed repeats the same sequence on each run, so a failing step can be found again.
    std::mt19937 random(13);
    RecordList<Unit> units;
    std::vector<Unit> plain;
    for (int at = 0; at < 5000; ++at) {
        // With 40 ids and 5000 steps, most stores meet an id that is already in the list. A
        // quarter of the steps remove, at times an id that is absent.
        const int id = static_cast<int>(random() % 40);
        if (random() % 4 == 0) {
            units.remove(id);
            std::erase_if(plain, [id](const Unit& unit) { return unit.id == id; });
        } else {
            units.store_first({.id = id, .moved = at});
            store_first(plain, Unit{.id = id, .moved = at});
        }
        // Stops at the first difference, as the steps after it would only repeat it.
        ASSERT_EQ(walk(units), walk(plain)) << "step " << at;
        ASSERT_EQ(units.next_id(), next_id(plain)) << "step " << at;
    }
}

// Counts the records that exist, the list's holes among them.
struct Counted {
    // Constructors add and the destructor subtracts. Assignment leaves the count alone because it
    // makes no object, and a record moved from counts until it is destroyed.
    static inline int alive = 0;
    int id = 0;

    // Not explicit, so that store_first can be given a plain int.
    Counted(int record_id) : id(record_id) { ++alive; }
    Counted(const Counted& other) : id(other.id) { ++alive; }
    Counted(Counted&& other) noexcept : id(other.id) { ++alive; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --alive; }
};

// A walk passes at most one hole for each record, however the holes were made.
TEST(RecordList, KeepsNoMoreHolesThanRecords) {
    RecordList<Counted> records;
    std::ptrdiff_t excess = 0; // the most records held beyond one more than twice the length
    const auto note = [&] {
        // Three records may thus have at most 7 alive. As excess starts at 0, it stays there
        // unless the bound is broken at some step.
        excess = std::max<std::ptrdiff_t>(excess, Counted::alive - 2 * std::ssize(records) - 1);
    };
    // Only three ids go round, so the length stays at 3 while each further store displaces an
    // older record. If holes were never cleared, about 1000 would be held at the end.
    for (int at = 0; at < 1000; ++at) {
        records.store_first(at % 3);
        note();
    }
    EXPECT_LE(excess, 0) << "after storing the same records again";
    for (int id = 3; id < 1000; ++id) records.store_first(id);
    // Removes all but 0, checking the bound as the list shrinks. The records stored after 0 stood
    // before it, so front must pass over any holes they left.
    for (int id = 1; id < 1000; ++id) {
        records.remove(id);
        note();
    }
    EXPECT_LE(excess, 0) << "after removing most of them";
    EXPECT_EQ(records.front().id, 0);
}

TEST(RecordList, ARecordChangedInPlaceKeepsItsIdAndItsPlace) {
    // A list made from braces keeps the order given, with 3 at the front.
    RecordList<Unit> units = {{.id = 3}, {.id = 1}, {.id = 2}};
    units.change_each([](Unit& unit) {
        unit.moved = unit.id * 10;
        // The new id must not last: the list finds records by their ids, so 1 is still found and 8
        // is not.
        unit.id = 8;
    });
    EXPECT_EQ(walk(units), (std::vector<std::pair<int, int>>{{3, 30}, {1, 10}, {2, 20}}));
    EXPECT_EQ(units.find(1)->moved, 10);
    EXPECT_EQ(units.find(8), nullptr);
    EXPECT_EQ(units.front().id, 3);
}

} // namespace
