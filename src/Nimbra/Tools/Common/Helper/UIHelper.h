#pragma once

/// Questions about the UI as a whole.
namespace Nimbra::UIHelper {

/// Whether a finger is over UI. The mouse does not count.
bool IsPointerOverUIObject();

} // namespace Nimbra::UIHelper
