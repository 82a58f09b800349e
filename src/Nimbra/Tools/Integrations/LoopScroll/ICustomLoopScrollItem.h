#pragma once

namespace Nimbra {

/// Marks the component of a cell that a `CustomLoopScroll` hands to its client, which casts it to its own cell class.
class ICustomLoopScrollItem {
public:
    virtual ~ICustomLoopScrollItem() = default;
};

} // namespace Nimbra
