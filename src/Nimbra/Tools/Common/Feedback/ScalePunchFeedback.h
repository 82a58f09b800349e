/*
 * Holds the punch settings that scene data may override, with defaults that apply to any field
 * left out.
 */
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Nimbra/Tools/Common/Feedback/FeedbackBase.h"

namespace Nimbra {

/// Makes its object swell and spring back.
class ScalePunchFeedback : public FeedbackBase {
public:
    static void Describe(Engine::Schema<ScalePunchFeedback>& schema);

    void StartFeedback() override;
    void StopFeedback() override;

    Engine::Ease curve = Engine::Ease::OutQuad;
    // How far the scale swings on each axis; the default treats all axes alike.
    Engine::Vec3 punch{1};
    float duration = 1;
    int vibrato = 10;
    float elasticity = 1;
};

} // namespace Nimbra
