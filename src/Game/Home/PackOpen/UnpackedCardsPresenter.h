#pragma once

#include "Engine/Engine.h"

#include <set>

namespace Velkor {
class AbilityUpgradeHandler;
class AllCardConfigRegistry;
class DeckDataProcessor;
class IAudioService;
class IVibrationManager;
class TrapCardUpgradeHandler;
class TubeUpgradeHandler;
struct UnpackedCardData;
} // namespace Velkor

namespace Velkor::PackOpen {

class PackOpenAssetProvider;
class PackOpenController;

/// Deals the cards, one after another, from where the pack was.
class UnpackedCardsPresenter : public Service {
public:
    /// Seconds from one card to the next.
    static constexpr float DealInterval = 0.33f;

    struct Settings {
        /// A layout with the pack at its centre.
        Ref<SceneObject> cardsRoot;
        Template cardPlacementTemplate;
        FIELDS(cardsRoot, cardPlacementTemplate)
    };

private:
    void Initialize() override;
    void OnCardsUnpacked(const std::vector<UnpackedCardData>& cards);
    void Deal(const UnpackedCardData& card, int index, SceneObject& placement);
    int GetOwnedCardQuantity(const std::string& id) const;
    int GetMaxCardQuantity(const std::string& id) const;

    const Settings& _settings = Inject();
    PackOpenAssetProvider& _assetProvider = Inject();
    PackOpenController& _packOpenController = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    AllCardConfigRegistry& _registry = Inject();
    TubeUpgradeHandler& _tubeUpgradeHandler = Inject();
    TrapCardUpgradeHandler& _trapUpgradeHandler = Inject();
    AbilityUpgradeHandler& _abilityUpgradeHandler = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
    /// As the scene began: any other card is new.
    std::set<std::string> _ownedCards;
};

} // namespace Velkor::PackOpen
