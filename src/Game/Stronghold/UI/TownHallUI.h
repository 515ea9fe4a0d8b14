/*
 * Declares the two parts of the town hall's drawer and the services that drive them. The views
 * hold labels, buttons and format strings and know nothing of the town; the presenters get the
 * town's properties, the trap and the collector by injection and hand plain integers to the views.
 * The statistics presenter also listens to the details drawer, so its figures are renewed when
 * that opens.
 */
#pragma once

#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Toolkit/Buttons/StyledButton.h"

namespace Velkor {

class BaseTrap;
class BlobCurrencyParticle;
class BlobsCollector;
class ITownProperties;

/// The blobs that the trap gathered while the player was away, and the button that takes them.
class TownLootContainerView : public BuildingDrawerSubMenu {
public:
    // The size tag sets the cap apart from the amount: 5 of 40 reads as 5 / 40, with the slash and
    // the 40 in size 24.
    std::string blobsTextFormat = "{0} <size=24>/ {1}";
    Ref<Label> blobsLabel;
    Ref<StyledButton> lootCollectButton;
    FIELDS(blobsTextFormat, blobsLabel, lootCollectButton)

    const Event<>& OnLootCollectClick() const { return lootCollectButton->OnClicked; }
    void SetView(int blobsEarned, int blobsCap);
};

/// The town's blobs rate, defence and protection, each with a word of explanation.
class TownHallStatsContainerView : public BuildingDrawerSubMenu {
public:
    std::string blobsRateFormat = "{0}<size=28> / hour";
    Ref<Label> blobsRateLabel, dpLabel;
    std::string dpProtectionTextFormat = "Current Protection: {0}%";
    Ref<Label> dpProtectionPercentageLabel;
    Ref<CommonButton> dpStatInfoButton;
    Ref<SceneObject> dpStatInfoView;
    Ref<CommonButton> blobStatInfoButton;
    Ref<SceneObject> blobStatInfoView;
    float openSeconds = 0.33f, closeSeconds = 0.22f;
    FIELDS(blobsRateFormat, blobsRateLabel, dpLabel, dpProtectionTextFormat, dpProtectionPercentageLabel,
           dpStatInfoButton, dpStatInfoView, blobStatInfoButton, blobStatInfoView, openSeconds, closeSeconds)

    void SetView(int blobsRate, int dp);
    void SetDefenseProtectionPercentageView(int percentage);
    void ShowBlobStatInfo() { Open(*blobStatInfoView); }
    void ShowDpStatInfo() { Open(*dpStatInfoView); }
    void HideStatInfo();

private:
    void HandleCreated() override;
    void Tick() override;
    // Shared by both popups; it restarts from scale zero even when the popup is already open.
    void Open(SceneObject& info);
};

class TownHallLootPresenter : public Service {
public:
    // Takes the new amount from the collector but reads the cap afresh from the town each time.
    void OnBlobsChange(int blobs);
    void OnLootCollectClick();

private:
    void Initialize() override;

    Ref<TownLootContainerView> _view = Inject();
    BlobsCollector& _collector = Inject();
    BlobCurrencyParticle& _particle = Inject();
    ITownProperties& _town = Inject();
};

class TownHallStatsPresenter : public Service {
public:
    /// The protection as a whole percentage, halves to even.
    static int ProtectionPercentage(float rate);
    void UpdateView();

private:
    void Initialize() override;

    Ref<BuildingDetailsDrawer> _detailsDrawer = Inject();
    Ref<TownHallStatsContainerView> _view = Inject();
    ITownProperties& _town = Inject();
    BaseTrap& _baseTrap = Inject();
};

} // namespace Velkor
