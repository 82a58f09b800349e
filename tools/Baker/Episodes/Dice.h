#pragma once

#include "Baker/Episodes/Geometry.h"

#include <random>
#include <string_view>
#include <vector>

namespace Baker {

/// Chance that falls the same on every machine. The standard fixes its engines, but not its distributions or shuffle.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        const std::vector<unsigned char> bytes(seed.begin(), seed.end());
        std::seed_seq sequence(bytes.begin(), bytes.end());
        engine.seed(sequence);
    }

    std::size_t Below(std::size_t count) { return engine() % count; }
    bool Toss() { return Below(2) == 1; }
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Below(10001)) / 10000; }
    Point Within(const Box& box) { return {Between(box.min.x, box.max.x), Between(box.min.y, box.max.y)}; }

    template <class Item>
    const Item& Pick(const std::vector<Item>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937 engine;
};

} // namespace Baker
