/*
 * Switches the children of its owner on in turn, in an endless loop that begins at a random child
 * each time the component is enabled.
 */
#include "Services/Local/Ads/Billboard.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentType.h"

namespace Services {

using namespace Engine;

namespace {
const ComponentType<Billboard> BillboardType;
}

void Billboard::Describe(Schema<Billboard>& schema) {
    schema.Field("interval", &Billboard::interval);
}

Routine Billboard::Rotate() {
    const int count = Owner().ChildCount();
    // Without children, the remainder below would divide by zero.
    if (count == 0)
        co_return;
    // With 3 children and a start at 2, the order is 2, 0, 1, 2.
    for (int shown = Random::Range(0, count);; shown = (shown + 1) % count) {
        for (int child = 0; child < count; ++child)
            Owner().Child(child).SetActive(child == shown);
        if (interval <= 0)
            co_return;
        co_await Seconds{interval};
    }
}

} // namespace Services
