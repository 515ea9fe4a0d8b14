/*
 * Decides whether tubes and abilities are open, from the stage reached and the cards in the deck.
 * The unlock answers are worked out afresh at each call, whereas the reveal flag keeps what
 * Initialize found.
 */
#include "Game/Meta/CardSystem/FeatureAccess.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Vip/VipMembership.h"

namespace Velkor {
namespace {

auto CountCards(const DeckData& deck, CardType type) {
    return std::count_if(deck.Cards.begin(), deck.Cards.end(),
                         [type](const auto& entry) { return entry.second.type == type; });
}

} // namespace

bool TubeFeatureAccess::IsFeatureUnlocked() const {
    // More than one, because TubeDeckFixer puts the basic tube in every deck and that one alone
    // must not open the feature.
    return _levelDataProcessor.Data().currentLevel >= UnlockStage || _vipMembership.IsActive() ||
           CountCards(_deckDataProcessor.Data(), CardType::Tube) > 1;
}

void AbilityFeatureAccessHandler::Initialize() {
    _config = _remoteConfig.FindClass<AbilityFeatureConfig>(RemoteConfigKeys::AbilityFeatureSettings);
    // Without the remote record nothing is revealed, and only an ability card can unlock the
    // feature.
    _canReveal = _config && _levelDataProcessor.Data().currentLevel >= _config->revealStage;
}

bool AbilityFeatureAccessHandler::IsFeatureUnlocked() const {
    return CountCards(_deckDataProcessor.Data(), CardType::Ability) > 0 ||
           (_config && _levelDataProcessor.Data().currentLevel >= _config->unlockStage);
}

} // namespace Velkor
