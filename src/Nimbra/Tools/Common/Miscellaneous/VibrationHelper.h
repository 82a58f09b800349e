#pragma once

#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

namespace Nimbra {

/// The player's stored vibration switch, and the pulse that honours it.
class VibrationHelper : public SingletonBase<VibrationHelper> {
public:
    /// Readies the device and reads the switch, which is off until then.
    void Init();

    bool Enabled() const { return _enabled; }
    void ToggleEnable(bool value);
    void Vibrate() const;

private:
    bool _enabled = false;
};

} // namespace Nimbra
