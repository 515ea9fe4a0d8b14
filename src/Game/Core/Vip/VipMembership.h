/*
 * Declares the membership interface that the container binds and the service behind it, which
 * keeps no state of its own but works on the saved VIP and deck data.
 */
#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class DeckDataProcessor;
class VipDataProcessor;

class IMembership {
public:
    virtual ~IMembership() = default;

    virtual bool IsActive() const = 0;
    virtual void ActivateMembership() = 0;
};

/// The VIP club, whose perk is the double tube.
class VipMembership : public Service, public IMembership {
public:
    bool IsActive() const override;
    void ActivateMembership() override;

private:
    void Initialize() override;

    VipDataProcessor& _vipDataProcessor = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
};

struct VipSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
