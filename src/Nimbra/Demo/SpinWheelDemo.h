#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

class SpinWheel;

/// Starts and stops a wheel, and says what it has stopped on.
class SpinWheelDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpinWheelDemo>& schema);

    void Spin();
    void Stop();

private:
    Engine::Handle<SpinWheel> wheel;
    Engine::Handle<Engine::Text> result;
};

} // namespace Nimbra
