#pragma once

namespace Velkor {

// A handler checks neither the balance nor a maximum: whoever offers the upgrade does.

class ITrapUpgradeHandler {
public:
    virtual ~ITrapUpgradeHandler() = default;
    virtual void UpgradeTrap() = 0;
};

class ISpeedUpgradeHandler {
public:
    virtual ~ISpeedUpgradeHandler() = default;
    virtual void UpgradeSpeed() = 0;
};

class IEnemyUpgradeHandler {
public:
    virtual ~IEnemyUpgradeHandler() = default;
    virtual void UpgradeEnemies() = 0;
};

// One class implements all three of these, so each `UpgradeWithAd` forwards to an override of a name of its own.

class ITrapUpgradeWithAdsHandler : public ITrapUpgradeHandler {
public:
    void UpgradeWithAd() { UpgradeTrapWithAd(); }

private:
    virtual void UpgradeTrapWithAd() = 0;
};

class ISpeedUpgradeWithAdsHandler : public ISpeedUpgradeHandler {
public:
    void UpgradeWithAd() { UpgradeSpeedWithAd(); }

private:
    virtual void UpgradeSpeedWithAd() = 0;
};

class IEnemyUpgradeWithAdsHandler : public IEnemyUpgradeHandler {
public:
    void UpgradeWithAd() { UpgradeEnemiesWithAd(); }

private:
    virtual void UpgradeEnemiesWithAd() = 0;
};

} // namespace Velkor
