#pragma once

#include <vector>

namespace Bench {

/// Pictures that the texture store decodes at once, each on a thread of its own.
constexpr int DecodersAtOnce = 6;

/// For a process of its own: tunes the heaps as the program does but for their number (0: the C library's choice),
/// then decodes every picture of the content folder as the texture store does, `DecodersAtOnce` at a time on that many
/// cores, and prints the milliseconds that a picture took on its thread. The first pass is not counted.
int DecodePictures(int heaps, int passes);

/// For a process of its own: keeps the `core`th of the cores that it may use busy until it is ended.
int Spin(int core);

/// Seconds that decoding a picture took on its thread, for one number of heaps, a figure for each round: with the cores
/// to themselves, and with a busy loop on each.
struct DecodingTimes {
    std::vector<double> quiet;
    std::vector<double> busy;
};

/// Starts `DecodePictures` for each number of heaps in turn, `rounds` times quiet and as often beside busy loops, and
/// gives the times in the same order.
std::vector<DecodingTimes> MeasureDecoding(const std::vector<int>& heaps, int rounds, int passes);

} // namespace Bench
