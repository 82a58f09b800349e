#pragma once

#include "Services/InAppReview.h"

namespace Services {

/// A review flow that succeeds without a dialogue, as a store's may.
class LocalInAppReview : public InAppReview {
public:
    std::unique_ptr<ReviewManager> CreateManager() override;
};

} // namespace Services
