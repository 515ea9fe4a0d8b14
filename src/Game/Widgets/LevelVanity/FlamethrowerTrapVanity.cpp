#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Velkor {

/// Makes the flames of a stage's preview roar and rest in turn.
class FlamethrowerTrapVanity : public Component {
public:
    std::vector<Ref<ParticleSystem>> flameParticles;
    FIELDS(flameParticles)

private:
    void HandleCreated() override { Burn(); }

    Task Burn() {
        for (bool isBurning = true;; isBurning = !isBurning) {
            for (const Ref<ParticleSystem>& flames : flameParticles)
                flames->SetEmissionEnabled(isBurning);
            co_await Delay(1.5f);
        }
    }
};

REGISTER_COMPONENT(FlamethrowerTrapVanity)

} // namespace Velkor
