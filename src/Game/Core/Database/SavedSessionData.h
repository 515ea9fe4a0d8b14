#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

struct Vector3Data {
    float x = 0;
    float y = 0;
    float z = 0;
    FIELDS(x, y, z)

    static Vector3Data FromVector3(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    Vec3 ToVector3() const { return {x, y, z}; }
    /// Reads the three values as Euler angles in degrees.
    Quat ToQuaternion() const { return Euler(ToVector3()); }
};

/// One walking enemy or elite. There can be hundreds, hence the short names in the file.
struct EnemySessionData {
    Vector3Data Position;
    Vector3Data Rotation;
    int ConfigIndex = 0;
    float Health = 0;

    void Describe(auto& fields) { fields.AddAll("p, r, c, h", Position, Rotation, ConfigIndex, Health); }
};

/// What is needed to resume a level. Each participant in the session fills in its own members.
struct SavedSessionData {
    float AbilityCooldown = 0;
    std::optional<Vector3Data> LastAbilityCastPosition;
    float RewardOfferTimeLeft = 0;
    float DoubleGateDuration = 0;
    float DoubleEarningsDuration = 0;
    float EliteSpawnProgress = 0;
    std::optional<std::vector<EnemySessionData>> EnemyData;
    std::optional<std::vector<EnemySessionData>> EliteData;
    float MysteryBoxTimeLeft = 0;
    FIELDS(AbilityCooldown, LastAbilityCastPosition, RewardOfferTimeLeft, DoubleGateDuration, DoubleEarningsDuration,
           EliteSpawnProgress, EnemyData, EliteData, MysteryBoxTimeLeft)
};

} // namespace Velkor
