#include "Engine/UI/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

#include <cmath>

namespace Engine {

namespace {
const ComponentType<ScrollView> ScrollViewType;

// Lengths are canvas units, and speeds canvas units a second.
constexpr double SpeedLeftAfterASecond = 0.135;
constexpr double RestingSpeed = 8;
/// A list that comes to rest nearer an end than this goes on to it, so that no sliver stays out of view and the end is
/// where it seems to be. About as far as the crawl that `RestingSpeed` cuts off would have gone.
constexpr double EndPull = 4;
constexpr double RushingSpeed = 400; ///< A press on content that is faster only stops it.
constexpr double SpeedSmoothingSeconds = 0.05;
constexpr double SpringRate = 14; ///< Of the return to an end, in radians a second.
constexpr double SpringRestLength = 0.5;
constexpr double Give = 0.55; ///< How much of a pull past an end the content follows at first.
constexpr double WheelStep = 200;
constexpr double WheelSeconds = 0.12;

/// How far a pull past an end moves the content: always less than the view's length.
double Stretch(double pull, double view) {
    return pull * Give * view / (std::abs(pull) * Give + view);
}

double PullFor(double stretch, double view) {
    return stretch * view / (Give * std::max(view - std::abs(stretch), 1.0));
}
} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("direction", &ScrollView::direction)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto passed = static_cast<float>(MaxOffset() > 0 ? offset / MaxOffset() : 0);
    return direction == Horizontal ? Vec2{passed, 0} : Vec2{0, 1 - passed};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    JumpTo(MaxOffset() * (direction == Horizontal ? position.x : 1 - position.y));
}

Vec2 ScrollView::Velocity() const {
    return direction == Horizontal ? Vec2{-speed, 0} : Vec2{0, speed};
}

float ScrollView::PreferredSize(Axis axis) const {
    return content ? RectTransform::Of(*content).GetSize()[axis] : 0;
}

void ScrollView::Settle() {
    if (std::exchange(settledMaxOffset, MaxOffset()) != MaxOffset() && !hold)
        offset = WithinEnds(offset);
    ShowContent();
}

bool ScrollView::OnGrab() {
    glide.reset();
    return std::abs(std::exchange(speed, 0)) > RushingSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (hold)
        return;
    const double end = WithinEnds(offset);
    const double pulledOffset = end + PullFor(offset - end, ViewLength());
    hold = Hold{event.pointerId, pulledOffset - TravelTo(event.position - event.delta), offset};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!hold || hold->pointerId != event.pointerId)
        return;
    const double wanted = hold->origin + TravelTo(event.position);
    const double end = WithinEnds(wanted);
    MoveTo(end + Stretch(wanted - end, std::max(ViewLength(), 1.0F)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (hold && hold->pointerId == event.pointerId)
        hold.reset();
}

bool ScrollView::OnScroll(float steps) {
    const double target = WithinEnds((glide ? glide->target : offset) - steps * WheelStep);
    GlideTo(target, std::abs(target - offset) / WheelSeconds);
    return MaxOffset() > 0;
}

double ScrollView::ContentLength() const {
    return PreferredSize(direction);
}

void ScrollView::ShowContent() {
    if (content) {
        auto& rectangle = RectTransform::Of(*content);
        PlaceAlong(rectangle, Rectangle().LocalRect(), 0, rectangle.GetSize()[direction]);
    }
}

void ScrollView::PlaceAlong(RectTransform& item, const Rect& view, double start, float length) const {
    const auto inView = static_cast<float>(start - offset);
    item.SetSpan(direction, direction == Horizontal ? view.min.x + inView : view.max.y - inView - length, length);
}

double ScrollView::WithinEnds(double value) const {
    return std::clamp(value, 0.0, MaxOffset());
}

void ScrollView::JumpTo(double target) {
    speed = 0;
    glide.reset();
    hold.reset();
    MoveTo(WithinEnds(target));
}

void ScrollView::GlideTo(double target, double pace) {
    if (hold || pace <= 0)
        return;
    speed = 0;
    glide = Glide{target, pace};
}

void ScrollView::OnUpdate() {
    const double seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    if (hold) {
        const double latest = (offset - std::exchange(hold->lastOffset, offset)) / seconds;
        speed = std::lerp(latest, speed, std::exp(-seconds / SpeedSmoothingSeconds));
    } else if (glide) {
        AdvanceGlide(seconds);
    } else if (speed != 0 || offset < 0 || offset > settledMaxOffset) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    speed = 0;
    hold.reset();
    offset = WithinEnds(offset);
}

void ScrollView::AdvanceGlide(double seconds) {
    const double step = glide->pace * seconds;
    const double target = WithinEnds(glide->target);
    const double next = std::clamp(target, offset - step, offset + step);
    if (next == target)
        glide.reset();
    MoveTo(next);
}

void ScrollView::Coast(double seconds) {
    const double end = WithinEnds(offset);
    if (offset == end) {
        speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedLeftAfterASecond, seconds);
        MoveTo(speed != 0 ? offset + speed * seconds : NearestEndWithinPull(offset));
        return;
    }
    // A critically damped spring, solved exactly so that a long frame cannot throw it.
    const double drift = (speed + SpringRate * (offset - end)) * seconds;
    const double decay = std::exp(-SpringRate * seconds);
    const double beyond = (offset - end + drift) * decay;
    const bool rests = std::abs(beyond) < SpringRestLength;
    speed = rests ? 0 : (speed - SpringRate * drift) * decay;
    MoveTo(rests ? end : end + beyond);
}

double ScrollView::NearestEndWithinPull(double value) const {
    const double end = value < MaxOffset() - value ? 0 : MaxOffset();
    return std::abs(value - end) < EndPull ? end : value;
}

void ScrollView::MoveTo(double value) {
    if (std::exchange(offset, value) == value)
        return;
    ShowContent();
    onValueChanged.Emit(NormalizedPosition());
}

double ScrollView::TravelTo(Vec2 screenPoint) const {
    const Vec2 local = Rectangle().ScreenToLocal(screenPoint);
    return direction == Horizontal ? -local.x : local.y;
}

double ScrollView::MaxOffset() const {
    return std::max(ContentLength() - ViewLength(), 0.0);
}

} // namespace Engine
