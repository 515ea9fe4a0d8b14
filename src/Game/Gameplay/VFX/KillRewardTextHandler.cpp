/*
 * Turns reward amounts into pooled pop-up texts. The public calls format the amount and end in
 * ShowText, which drops the text when too many are active. Ordinary blob texts must first win
 * their spot in ClaimRoom; gold, brick and lucky-loot texts skip that test. The installer at the
 * end binds the text pool and gives the handler its settings.
 */
#include "Game/Gameplay/VFX/KillRewardTextHandler.h"

#include "Engine/UI/Label.h"
#include "Game/Core/Formulas/IdleUtils.h"

namespace Velkor {

namespace {

constexpr Color LuckyLootColor{1, 235 / 255.0f, 4 / 255.0f};

/// Shares of a reward are rarely whole: "0.5", "12", "1.5k".
std::string FormatAmount(LargeNumber amount) {
    if (amount >= 10)
        return IdleUtils::FormatNumber(LargeNumber::Round(amount));
    // Below ten, one decimal is kept: 3.26 becomes 33 tenths and shows "3.3". A positive amount
    // counts as at least one tenth, so 0.02 shows "0.1", while zero stays "0".
    const double tenths = std::max(std::round(amount.ToDouble() * 10), amount > 0 ? 1.0 : 0.0);
    return fmt::format("{:g}", tenths / 10);
}

} // namespace

void KillRewardTextHandler::ShowBlobText(LargeNumber amount, Vec3 position, float yOffset, bool isLuckyLoot) {
    // Lucky loot short-circuits the test, so it neither needs a free spot nor leaves a claim
    // behind.
    if (isLuckyLoot || ClaimRoom(amount, position))
        ShowText(FormatText(_settings.blobTextFormat, FormatAmount(amount)), position, yOffset, 1, isLuckyLoot);
}

void KillRewardTextHandler::ShowGoldText(LargeNumber amount, Vec3 position, float yOffset, bool isLuckyLoot) {
    ShowText(FormatText(_settings.goldTextFormat, FormatAmount(amount)), position, yOffset, 1, isLuckyLoot);
}

void KillRewardTextHandler::ShowBrickText(int amount, Vec3 position, float yOffset, bool isLuckyLoot) {
    ShowText(FormatText(_settings.brickTextFormat, amount), position, yOffset, 1, isLuckyLoot);
}

void KillRewardTextHandler::ShowDamageBlobText(LargeNumber amount, Vec3 position) {
    if (ClaimRoom(amount, position))
        ShowText(FormatText(_settings.blobTextFormat, FormatAmount(amount)), position, 0,
                 _settings.damageRewardTextScale, false);
}

bool KillRewardTextHandler::ClaimRoom(LargeNumber amount, Vec3 position) {
    std::erase_if(_claims, [](const Claim& claim) { return claim.endTime <= Time::Now(); });
    const auto outshines = [&](const Claim& claim) {
        // The clearance's y is compared with the distance along z; height plays no part. Against a
        // live claim of 10, a nearby 39 is refused and a 40 is shown.
        const Vec3 apart = glm::abs(claim.position - position);
        return apart.x < _settings.clearance.x && apart.z < _settings.clearance.y && amount < claim.amount * 4;
    };
    if (std::ranges::any_of(_claims, outshines))
        return false;
    _claims.push_back({position, amount, Time::Now() + _settings.clearanceSeconds});
    return true;
}

void KillRewardTextHandler::ShowText(std::string_view text, Vec3 position, float yOffset, float scale,
                                     bool isLuckyLoot) {
    if (_pool.ActiveCount() > _settings.maxTextActive)
        return;
    BlobText& item = _pool.Spawn(text);
    if (isLuckyLoot) {
        item.blobLabel->SetColor(LuckyLootColor);
        // A configured scale of zero or less falls back to the default in Settings.
        scale *= _settings.luckyLootTextScale > 0 ? _settings.luckyLootTextScale : Settings().luckyLootTextScale;
    }
    item.SetPositionAndAnimate(position, yOffset, scale);
}

namespace Gameplay {

class VFXInstaller : public Installer {
public:
    struct Settings {
        Template blobTextTemplate;
        FIELDS(blobTextTemplate)
    };

    Settings settings;
    KillRewardTextHandler::Settings killRewardTextSettings;
    FIELDS(settings, killRewardTextSettings)

private:
    void InstallBindings(Container& container) override {
        container.Bind<BlobText::Pool>().With(PoolSettings{settings.blobTextTemplate, 8, "Blob Texts"});
        container.Bind<KillRewardTextHandler>().With(killRewardTextSettings);
    }
};

} // namespace Gameplay

REGISTER_COMPONENT(Gameplay::VFXInstaller)

} // namespace Velkor
