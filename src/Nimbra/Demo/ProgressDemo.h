#pragma once

#include "Nimbra/UI/Common/Widget/UI_ProgressBarC.h"

namespace Nimbra {

/// Sets the progress bars beneath its object to a whole number, such as a spinner's.
class ProgressDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<ProgressDemo>& schema);

    void Show(int value);
};

} // namespace Nimbra
