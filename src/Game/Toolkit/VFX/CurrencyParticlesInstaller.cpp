#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

/// Makes each currency fly in a scene, to the place that its attraction names. A scene leaves out what it never pays.
class CurrencyParticlesInstaller : public Installer {
public:
    OptionalRef<ParticleAttraction> blobsParticleAttraction, goldParticleAttraction, skipAdsParticleAttraction,
        bricksParticleAttraction, cardParticleAttraction;
    FIELDS(blobsParticleAttraction, goldParticleAttraction, skipAdsParticleAttraction, bricksParticleAttraction,
           cardParticleAttraction)

    void InstallBindings(Container& container) override {
        BindTo<BlobCurrencyParticle>(container, blobsParticleAttraction);
        BindTo<GoldCurrencyParticle>(container, goldParticleAttraction);
        BindTo<SkipAdsCurrencyParticle>(container, skipAdsParticleAttraction);
        BindTo<BricksCurrencyParticle>(container, bricksParticleAttraction);
        BindTo<CardIconParticle>(container, cardParticleAttraction);
    }

private:
    template <class Particle>
    static void BindTo(Container& container, const OptionalRef<ParticleAttraction>& attraction) {
        if (attraction)
            container.Bind<Particle>().With(Ref<ParticleAttraction>(attraction));
    }
};

REGISTER_COMPONENT(CurrencyParticlesInstaller)

} // namespace Velkor
