#pragma once

#include <vector>

namespace Bench {

/// The most threads that the decoding rows decode on, a picture on each and each on a core of its own: as many as the
/// texture store has pictures in flight at once. With fewer cores, the rows use a thread for each.
constexpr int MostDecodingThreads = 6;

/// The threads that the decoding rows use: one for each of the cores that this process may use, up to
/// `MostDecodingThreads`.
int DecodingThreads();

/// For a process of its own: tunes the heaps as the program does but for their number (0: the C library's choice),
/// then decodes every picture of the content folder as the texture store does, `DecodingThreads()` at a time on that
/// many cores, and prints the milliseconds that a picture took on its thread. The first pass is not counted.
int DecodePictures(int heaps, int passes);

/// For a process of its own: keeps the `core`th of the cores that the decoding uses busy until it is ended.
int Spin(int core);

/// Seconds that decoding a picture took on its thread, for one number of heaps, a figure for each round: with the cores
/// to themselves, and with a busy loop on each.
struct DecodingTimes {
    std::vector<double> quiet;
    std::vector<double> busy;
};

/// Starts `DecodePictures` for each number of heaps in turn, `rounds` times quiet and as often beside a busy loop on
/// each core that it uses, and gives the times in the same order.
std::vector<DecodingTimes> MeasureDecoding(const std::vector<int>& heaps, int rounds, int passes);

} // namespace Bench
