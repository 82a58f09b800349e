#pragma once

#include <stdexcept>
#include <string>

namespace Baker {

/// Runs some work, and puts the name of a file or sprite in front of whatever error it throws.
template <class Work>
auto Blame(const std::string& culprit, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(culprit + ": " + error.what());
    }
}

} // namespace Baker
