#pragma once

namespace Engine {

/// A component whose opacity tweens and animations can change.
class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Whether the alpha also holds for everything beneath the object. An animation prefers such a component.
    virtual bool FadesChildren() const { return false; }

protected:
    ~Fadable() = default;
};

} // namespace Engine
