/*
 * Gives one value to each progress bar beneath the owner, looking the bars up at every call, so
 * that bars added since are reached too.
 */
#include "Nimbra/Demo/ProgressDemo.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ProgressDemo> ProgressDemoType;
}

void ProgressDemo::Describe(Schema<ProgressDemo>& schema) {
    schema.Handler("Show", &ProgressDemo::Show);
}

void ProgressDemo::Show(int value) {
    for (UI_ProgressBarC* bar : Owner().GetAllInChildren<UI_ProgressBarC>()) {
        bar->SetValue(static_cast<float>(value));
        bar->Refresh(); // Takes back the text for the maximum.
    }
}

} // namespace Nimbra
