/*
 * Remembers whether ads are removed and when the offer for it was shown.
 */
#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct RemoveAdsData {
    static constexpr const char* FileName = "RemoveAds.json";

    bool isActive = false;
    uint64_t offerPopupShownTime = 0;
    FIELDS(isActive, offerPopupShownTime)
};

class RemoveAdsDataProcessor : public DataProcessor<RemoveAdsData> {
public:
    // Nothing in this class switches it off again.
    void ActivateRemoveAds() { Data().isActive = true; }
};

} // namespace Velkor
