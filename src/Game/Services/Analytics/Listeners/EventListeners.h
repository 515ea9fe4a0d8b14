/*
 * Declares the listeners that send an event as soon as a signal arrives. They have no public
 * members of their own: each overrides Initialize to subscribe, and the signal bus, logger and
 * record come from the base class. A listener injects only the extra data its events need.
 */
#pragma once

#include "Game/Services/Analytics/Listeners/AnalyticsListener.h"

namespace Velkor {

// Declarations are enough because the members are references; the source file includes the full
// types.
class DeckDataProcessor;
class GoldCurrencyController;
class PlayerDataProcessor;
class UpgradeDataProcessor;

// Each turns the signals of one feature into events with parameters.

class PackOpenAnalyticsListener : public AnalyticsListener {
    // Private, but still reached through the base class, since access is checked on the type the
    // call is made through.
    void Initialize() override;

    PlayerDataProcessor& _player = Inject();
};

class CardFindAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class CardUpgradeAnalyticsListener : public AnalyticsListener {
    void Initialize() override;

    PlayerDataProcessor& _player = Inject();
};

class PlayerUpgradesAnalyticsListener : public AnalyticsListener {
    void Initialize() override;

    // Read for the levels of all upgrades, as the signal tells of only one.
    UpgradeDataProcessor& _upgrades = Inject();
};

class PurchasingAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class StageGoalsAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class SeasonAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class StrongholdAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
    /// Adds the stage, the gold and the playtime.
    void SendWithStanding(std::string_view eventName, AnalyticsParameters parameters);

    GoldCurrencyController& _gold = Inject();
    DeckDataProcessor& _deck = Inject();
};

} // namespace Velkor
