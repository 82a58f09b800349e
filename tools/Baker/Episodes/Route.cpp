/*
 * Works out where a traveller is at any moment of its round and turns that into a looping
 * animation. A round is the trip and a pause, and for a route that is not one-way also the trip
 * back and a second pause. Times within a round are called moments, while the animation's own
 * clock starts at the head start.
 */
#include "Baker/Episodes/Route.h"

#include <nlohmann/json.hpp>

namespace Baker {
namespace {

/// Characters play their walk only above 0.5 units a second.
constexpr double StrollingSpeed = 0.6;
constexpr double KeySpacing = 0.5;
/// A traveller that starts afresh fades out and in, and leaps back in between.
constexpr double FadeTime = 0.4;
constexpr double LeapTime = 0.01;

} // namespace

Route::Route(const Line& line, const Piece& piece)
    : traveller(piece), way(Shape::Smooth(line.Points(2), false)), oneWay(line.Has("one-way")),
      travelTime(way.Length() / line.Number("speed", StrollingSpeed)), pause(line.Number("pause", oneWay ? 0.1 : 2)),
      headStart(line.Number("start", 0.3) * travelTime) {
    // A speed of 0 makes the time infinite or not a number. The lower limits keep the two fades
    // from overlapping and let the leap fit into the pause.
    if (!std::isfinite(travelTime) || travelTime < 2 * FadeTime || pause < 2 * LeapTime || headStart < 0 ||
        headStart > travelTime)
        throw std::runtime_error("a route needs some length, a speed, a pause, and a start from 0 to 1");
    traveller.pose.feet = way.At(ProgressAt(headStart));
}

double Route::ProgressAt(double time) const {
    // With a trip of 10 seconds and a pause of 2, second 11 is clamped to the far end, second 15
    // is 7 seconds' travel from the start, and second 23 is clamped to the start.
    const double turning = travelTime + pause;
    if (oneWay && time > travelTime + LeapTime / 2)
        return 0;
    const double travelled = time <= turning ? time : travelTime - (time - turning);
    return way.Length() * std::clamp(travelled / travelTime, 0.0, 1.0);
}

std::vector<double> Route::Moments() const {
    std::vector<double> moments;
    // Even a very short way gets one step, and so a key at both ends.
    const long steps = std::max(1L, std::lround(way.Length() / KeySpacing));
    for (long step = 0; step <= steps; ++step) {
        moments.push_back(travelTime * static_cast<double>(step) / static_cast<double>(steps));
        if (!oneWay)
            moments.push_back(moments.back() + travelTime + pause);
    }
    if (oneWay)
        moments.insert(moments.end(), {FadeTime, travelTime - FadeTime, travelTime + LeapTime});
    return moments;
}

nlohmann::json Route::Animation() const {
    // The first and last keys show the same moment, so the loop closes without a jump. Moments
    // before the head start move to the end: with a head start of 3 and a round of 24, moment 1 is
    // played at 22. Where rounded times coincide, the key that came first stays.
    std::map<double, double> timeline{{0, headStart}, {Rounded(RoundTime()), headStart}};
    for (const double moment : Moments())
        timeline.emplace(Rounded(moment - headStart + (moment < headStart ? RoundTime() : 0)), moment);

    nlohmann::json x{{"path", "Body"}, {"property", "x"}};
    nlohmann::json y{{"path", "Body"}, {"property", "y"}};
    nlohmann::json alpha{{"path", "Body/Model/Picture"}, {"property", "alpha"}};
    for (const auto& [time, moment] : timeline) {
        // Keys are relative to where the traveller begins and are divided by its size, which
        // scales them again.
        const Point offset = (way.At(ProgressAt(moment)) - traveller.pose.feet) * (1 / traveller.pose.size);
        x["keys"].push_back({time, Rounded(offset.x)});
        y["keys"].push_back({time, Rounded(-offset.y)});
        alpha["keys"].push_back(
            {time, Rounded(std::clamp(std::min(moment, travelTime - moment) / FadeTime, 0.0, 1.0))});
    }
    nlohmann::json tracks{x, y};
    if (oneWay)
        tracks.push_back(alpha);
    return {{"states", {{"Travel", {{"length", Rounded(RoundTime())}, {"loop", true}, {"tracks", tracks}}}}}};
}

} // namespace Baker
