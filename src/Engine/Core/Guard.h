#pragma once

#include "Engine/Core/Log.h"

namespace Engine {

/// Runs one step of the frame. An error ends that step alone, and is logged.
template <class Step>
void Guard(const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

/// The same for a step of an object, whose path goes into the log.
template <class Place, class Step>
void Guard(const Place& object, const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Exception, object.Path() + ": " + error.what());
    }
}

} // namespace Engine
