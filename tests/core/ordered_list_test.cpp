#include "core/ordered_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kv {
namespace {

// Walks the list and checks it against the order it should have, labels rising all along.
void ExpectOrder(const OrderedList& list, const std::vector<OrderedList::Id>& expected) {
    std::vector<OrderedList::Id> walked;
    for (OrderedList::Id id = list.first(); id != OrderedList::kNone; id = list.next(id)) {
        if (!walked.empty()) {
            ASSERT_LT(list.label(walked.back()), list.label(id)) << "at entry " << walked.size();
            ASSERT_EQ(list.prev(id), walked.back());
        }
        walked.push_back(id);
    }
    ASSERT_EQ(walked, expected);
    ASSERT_EQ(list.last(), expected.empty() ? OrderedList::kNone : expected.back());
}

TEST(OrderedList, LabelsFollowTheOrderHoweverEntriesComeIn) {
    struct Case {
        const char* name;
        // Where the next entry goes: after the entry at this place of the list.
        std::size_t (*place)(std::mt19937& random, std::size_t size);
    } cases[] = {
        // Every entry after the first one halves the same gap, which runs out after 32 of them.
        {"always after the first", [](std::mt19937&, std::size_t) -> std::size_t { return 0; }},
        {"always after the newest", [](std::mt19937&, std::size_t size) { return size - 1; }},
        {"anywhere", [](std::mt19937& random, std::size_t size) -> std::size_t { return random() % size; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(3);
        OrderedList list;
        std::vector<OrderedList::Id> order;
        OrderedList::Id next = 0;
        for (; next < 4; ++next) {
            list.pushBack(next);
            order.push_back(next);
        }
        for (int step = 0; step < 20000; ++step, ++next) {
            const std::size_t at = c.place(random, order.size());
            if (step % 5 == 4) {
                // Now and then one leaves, or another takes its place.
                if (order.size() > 2 && step % 10 == 4) {
                    list.erase(order[at]);
                    order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
                } else {
                    list.takePlace(order[at], next);
                    order[at] = next;
                }
                continue;
            }
            list.insertAfter(order[at], next);
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(at) + 1, next);
            if (step % 997 == 0)
                ExpectOrder(list, order);
        }
        ExpectOrder(list, order);
    }
}

} // namespace
} // namespace kv
