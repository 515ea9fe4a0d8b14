/*
 * Groups small settings records, each of which lists its serialised members through a FIELDS
 * macro.
 */
#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

struct PrivacySettings {
    std::string privacyPolicyUrl;
    std::string subscriptionTermsUrl;
    FIELDS(privacyPolicyUrl, subscriptionTermsUrl)
};

/// The remote record "social_settings".
struct SocialSettings {
    std::string instagramUrl;
    std::string discordUrl;
    // The keys are in snake case here, such as instagram_url, while the other records use the
    // plain macro.
    FIELDS_SNAKE_CASE(instagramUrl, discordUrl)
};

struct AbilitySettings {
    std::vector<int> upgradeCosts;
    FIELDS(upgradeCosts)
};

struct BoosterPackSettings {
    int basicPackPrice = 0;
    int premiumPackPrice = 0;
    FIELDS(basicPackPrice, premiumPackPrice)
};

struct StoreSettings {
    FIELDS()
};

} // namespace Velkor
