#pragma once

#include "model/Option.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The options chosen for a unit or for a group itself, in order. It reads like a const vector and changes
// only through its own calls, each of which gives the list a new stamp. Two lists with the same stamp
// hold equal options: a copy keeps the stamp of the list it copies, a list that changes takes a stamp no
// list had before, and every empty list has stamp 0. So whoever counts what a list holds may keep the
// count for as long as the list's stamp stays the same.
class ChosenOptionList {
public:
    using value_type = Option;
    using size_type = std::size_t;
    using const_iterator = std::vector<Option>::const_iterator;
    using iterator = const_iterator;

    ChosenOptionList() = default;
    ChosenOptionList(std::vector<Option> options);
    ChosenOptionList(std::initializer_list<Option> options);
    ChosenOptionList(const ChosenOptionList& other) = default;
    ChosenOptionList(ChosenOptionList&& other) noexcept;
    ChosenOptionList& operator=(const ChosenOptionList& other) = default;
    ChosenOptionList& operator=(ChosenOptionList&& other) noexcept;
    ~ChosenOptionList() = default;

    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    const_iterator cbegin() const { return items.cbegin(); }
    const_iterator cend() const { return items.cend(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const Option& operator[](std::size_t index) const { return items[index]; }
    const Option& front() const { return items.front(); }
    const Option& back() const { return items.back(); }
    const std::vector<Option>& Items() const { return items; }
    operator const std::vector<Option>&() const { return items; }

    void push_back(Option option);
    // Inserts before place and answers the inserted option.
    const Option& insert(const_iterator place, Option option);
    const_iterator erase(const_iterator place);
    void clear();
    // Hands over the options and leaves the list empty.
    std::vector<Option> Take();

    std::uint64_t Stamp() const { return stamp; }

    friend bool operator==(const ChosenOptionList& left, const ChosenOptionList& right)
    {
        return left.items == right.items;
    }

private:
    void Changed();

    std::vector<Option> items;
    std::uint64_t stamp = 0;
};
