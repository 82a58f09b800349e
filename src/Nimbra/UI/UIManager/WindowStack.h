#pragma once

#include <algorithm>
#include <vector>

namespace Nimbra {

/// A stack that can also be searched and taken from in the middle. Positions count from the bottom; one outside the
/// stack throws `std::out_of_range`.
template <class T>
class WindowStack {
public:
    int Count() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }

    void Push(T item) { items.push_back(std::move(item)); }
    const T& Peek() const { return Get(Count() - 1); }

    /// An empty stack gives `T{}`.
    T Pop() {
        if (items.empty())
            return T{};
        T top = std::move(items.back());
        items.pop_back();
        return top;
    }

    /// Removes the lowest equal entry, if there is one.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(items, item); found != items.end())
            items.erase(found);
    }

    void RemoveAt(int position) { items.erase(items.begin() + (&Get(position) - items.data())); }
    void Clear() { items.clear(); }

    const T& Get(int index) const { return items.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return Get(index); }
    T& operator[](int index) { return items.at(static_cast<std::size_t>(index)); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
};

} // namespace Nimbra
