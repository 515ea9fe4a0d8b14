/*
 * Puts the save system into the container: the encrypted store behind `IDatabase`, the old
 * preferences, the merge of old data and one processor for each record. Users can ask for a
 * processor by its own type or, through `BindProcessor`, as the `IDataProcessor` of its record.
 * The order values keep the merge apart from the loading of the records.
 */
#include "Game/Core/Database/DatabaseInstaller.h"

#include "Engine/Engine.h"
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/DatabaseManager.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LegacyDataMergeController.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/MiscDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/PreferencesDataProcessor.h"
#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Database/ReviewDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Platform/Local/LocalLegacyPreferences.h"

namespace Velkor {
namespace {

// This must stay a lower number than `LoadingOrder`: a record read before the merge has rewritten
// its file would hold the old content until `ReloadIfLoaded` is called.
constexpr int MigrationOrder = -2000;
constexpr int LoadingOrder = -1000;
constexpr const char* SettingsPath = "Settings/Database";

// The record type is taken from what `Data()` returns, so a caller names the processor only. For
// `BonusDataProcessor` that is `BonusData&`, and it is bound as `IDataProcessor<BonusData>` too.
// The call stands inside `decltype`, so no processor is made for it.
template <class Processor>
void BindProcessor(Container& container) {
    using Record = std::remove_reference_t<decltype(std::declval<Processor>().Data())>;
    auto binding = container.Bind<Processor>().template As<IDataProcessor<Record>>();
    // A processor that does not derive from `DataProcessorBase` gets neither that binding nor the
    // loading order.
    if constexpr (std::derived_from<Processor, DataProcessorBase>)
        binding.template As<DataProcessorBase>().Order(LoadingOrder);
}

} // namespace

void DatabaseInstaller::Install(Container& container) {
    // The settings are dereferenced right here, so their asset has to be available when this runs.
    // The store's constructor throws if the key in them has the wrong length.
    container.Bind<EncryptedDatabaseManager>().As<IDatabase>().With(*Asset<DatabaseSettings>(SettingsPath)).Eager();
    container.Bind<LocalLegacyPreferences>().As<ILegacyPreferences>();
    container.Bind<LegacyDataMergeController>().Order(MigrationOrder);

    BindProcessor<DeckDataProcessor>(container);
    BindProcessor<LevelDataProcessor>(container);
    BindProcessor<PlayerDataProcessor>(container);
    BindProcessor<UpgradeDataProcessor>(container);
    BindProcessor<RemoveAdsDataProcessor>(container);
    BindProcessor<BonusDataProcessor>(container);
    BindProcessor<PreferencesDataProcessor>(container);
    BindProcessor<TutorialDataProcessor>(container);
    BindProcessor<ReviewDataProcessor>(container);
    BindProcessor<ZombieDataProcessor>(container);
    BindProcessor<PurchasingDataProcessor>(container);
    BindProcessor<VipDataProcessor>(container);
    BindProcessor<MiscDataProcessor>(container);
    BindProcessor<SessionDataProcessor>(container);
    BindProcessor<FortuneWheelDataProcessor>(container);
    BindProcessor<StoreDataProcessor>(container);
    BindProcessor<FlashDealsDataProcessor>(container);
    BindProcessor<AnalyticsDataProcessor>(container);
    BindProcessor<SeasonDataProcessor>(container);
    BindProcessor<StrongholdDataProcessor>(container);
}

REGISTER_COMPONENT(DatabaseInstaller)
REGISTER_ASSET(DatabaseSettings, SettingsPath)

} // namespace Velkor
