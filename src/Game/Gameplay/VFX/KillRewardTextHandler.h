#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Game/Gameplay/VFX/BlobText.h"

namespace Velkor {

/// Shows what a hit or a kill earned, over the spot.
class KillRewardTextHandler {
public:
    struct Settings {
        /// No text is added while more than this many are shown.
        int maxTextActive = 48;
        std::string blobTextFormat, brickTextFormat, goldTextFormat;
        float damageRewardTextScale = 0.75f;
        float luckyLootTextScale = 1.5f;
        /// A new blob text keeps this room in x and z to itself for a moment, so that a crowd's texts can be read.
        /// Only lucky loot and far larger amounts are shown there meanwhile.
        Vec2 clearance;
        float clearanceSeconds = 0;
        FIELDS(maxTextActive, blobTextFormat, brickTextFormat, goldTextFormat, damageRewardTextScale,
               luckyLootTextScale, clearance, clearanceSeconds)
    };

    void ShowBlobText(LargeNumber amount, Vec3 position, float yOffset = 0, bool isLuckyLoot = false);
    void ShowGoldText(LargeNumber amount, Vec3 position, float yOffset = 0, bool isLuckyLoot = false);
    void ShowBrickText(int amount, Vec3 position, float yOffset = 0, bool isLuckyLoot = false);
    void ShowDamageBlobText(LargeNumber amount, Vec3 position);

private:
    struct Claim {
        Vec3 position;
        LargeNumber amount;
        double endTime;
    };

    bool ClaimRoom(LargeNumber amount, Vec3 position);
    void ShowText(std::string_view text, Vec3 position, float yOffset, float scale, bool isLuckyLoot);

    const Settings& _settings = Inject();
    BlobText::Pool& _pool = Inject();
    std::vector<Claim> _claims;
};

} // namespace Velkor
