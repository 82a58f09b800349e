#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Tells the player in a system message that progress cannot be stored, once, and again only after storing has worked
/// in between. The preferences keep what has changed meanwhile and try again each frame.
class StorageFailureNotice : public Engine::Component {
public:
    static void Describe(Engine::Schema<StorageFailureNotice>& schema);

private:
    void OnUpdate() override;

    std::string textId; ///< Of the message, in the text table.
    bool told = false;
};

} // namespace Nimbra
