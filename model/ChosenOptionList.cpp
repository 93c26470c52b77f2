/*
 * Keeps the chosen options together with a stamp that changes on every change the list makes. The
 * stamp comes from one process-wide counter, so a changed non-empty list never shares a stamp with
 * any other list. Copies keep their source's stamp, while moves, clear and Take leave the source
 * empty with stamp 0.
 */
#include "model/ChosenOptionList.h"

#include <atomic>
#include <utility>

namespace {

// Stamps are drawn once each, from every thread alike.
std::atomic<std::uint64_t> lastStamp{0};

} // namespace

// Both constructors stamp the list, so a non-empty list never starts with stamp 0.
ChosenOptionList::ChosenOptionList(std::vector<Option> options) : items(std::move(options))
{
    Changed();
}

ChosenOptionList::ChosenOptionList(std::initializer_list<Option> options) : items(options)
{
    Changed();
}

// The moved-from vector is valid but unspecified, so it is cleared to keep the rule that an empty
// list has stamp 0.
ChosenOptionList::ChosenOptionList(ChosenOptionList&& other) noexcept
    : items(std::move(other.items)), stamp(std::exchange(other.stamp, 0))
{
    other.items.clear();
}

ChosenOptionList& ChosenOptionList::operator=(ChosenOptionList&& other) noexcept
{
    if (this != &other) {
        items = std::move(other.items);
        other.items.clear();
        stamp = std::exchange(other.stamp, 0);
    }
    return *this;
}

void ChosenOptionList::push_back(Option option)
{
    items.push_back(std::move(option));
    Changed();
}

const Option& ChosenOptionList::insert(const_iterator place, Option option)
{
    const auto inserted = items.insert(place, std::move(option));
    Changed();
    // The reference points into items and stays valid only until the list changes again.
    return *inserted;
}

ChosenOptionList::const_iterator ChosenOptionList::erase(const_iterator place)
{
    const auto next = items.erase(place);
    Changed();
    return next;
}

void ChosenOptionList::clear()
{
    items.clear();
    stamp = 0;
}

std::vector<Option> ChosenOptionList::Take()
{
    std::vector<Option> taken = std::move(items);
    items.clear();
    stamp = 0;
    return taken;
}

void ChosenOptionList::Changed()
{
    // The counter starts at 0 and fetch_add returns the old value, so the first stamp is 1 and 0
    // is left for empty lists; relaxed order is enough because only distinct values matter.
    stamp = items.empty() ? 0 : lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}
