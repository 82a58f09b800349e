#pragma once

#include <cstdint>

/// The frame's clocks, in seconds. Game time is real time times the time scale.
namespace Engine::Time {

double Now();
float Delta();
double RealNow();
float RealDelta();

float Scale();
/// Takes effect from the next frame on. 0 stops game time.
void SetScale(float scale);

/// How many frames have begun.
std::uint64_t Frame();

/// Begins a frame. For the application alone.
void Advance(double realSeconds);

/// Frame times that should add up to a round duration may fall short of it by this much.
inline constexpr double Tolerance = 1e-5;

} // namespace Engine::Time
