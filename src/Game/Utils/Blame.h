#pragma once

#include "Engine/Data/Json.h"

#include <exception>
#include <string>

namespace Game {

/// Does `work`, and puts `place`, a file or a field, in front of the message of any error.
template <class Work>
decltype(auto) Blame(const std::string& place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Engine::DataError{place + ": " + error.what()};
    }
}

} // namespace Game
