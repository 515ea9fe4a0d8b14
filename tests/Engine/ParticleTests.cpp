/*
 * Runs particle systems built from small templates and looks at their particles, events and draws
 * after a given time. Time passes only as a test steps the runtime, so expected counts and
 * positions can be worked out by hand. The tests follow an effect from emission through movement
 * and attraction to its end, then check what it costs while idle and how many draws many copies
 * need.
 */
#include "Engine/Particles/ParticleAttractor.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::string& attributes, const std::string& inside = {}) {
        return Instantiate<ParticleSystem>(
            AddTemplate(fmt::format("<ParticleSystem {}>{}</ParticleSystem>", attributes, inside)));
    }
};

TEST_F(ParticleTest, EmitsWhatItsRatesAndBurstsSay) {
    // Over two seconds, with lifetimes of nine so that nothing dies: the third case gives 2 + 3 +
    // 4 = 9. The looping burst fires at 0, 0.6, 1.2 and 1.8, giving 8. A rate of 21 for half a
    // second gives 10.5, of which 10 are whole particles.
    const std::pair<const char*, size_t> cases[] = {{R"(burst="7")", 7},
                                                    {R"(burst="7" delay="3")", 0},
                                                    {R"(burst="2" bursts="0.5 3, 1.5 4")", 9},
                                                    {R"(burst="2" duration="0.6" loop="true")", 8},
                                                    {R"(rate="21" duration="0.5")", 10},
                                                    {R"(rate="10.2" loop="true")", 20},
                                                    {R"(rate="10" loop="true" emission="false")", 0},
                                                    {R"(burst="7" playOnEnable="false")", 0}};
    for (const auto& [attributes, count] : cases) {
        ParticleSystem& system = Make(fmt::format(R"(lifetime="9" {})", attributes));
        runtime.RunFor(2);
        EXPECT_EQ(system.Particles().size(), count) << attributes;
    }
}

TEST_F(ParticleTest, ABurstTakesThePlaceAndColourGivenAfterActivation) {
    ParticleSystem& system = Make(R"(burst="1")");
    // The burst waits for the first step, so a caller can still place and colour an effect it has
    // just created. The later move to 9 must not carry along the particle already emitted.
    system.Object().SetPosition({5, 0, 0});
    system.SetStartColor({1, 0, 0});
    runtime.Step();
    system.Object().SetPosition({9, 0, 0});
    runtime.Step();
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_EQ(system.Particles()[0].position, Vec3(5, 0, 0));
    EXPECT_EQ(system.Particles()[0].color, (Color{1, 0, 0}));
}

TEST_F(ParticleTest, AnEffectEndsWithItsLastPartAndCanBeShownAgain) {
    const std::string slowPart = R"(<ParticleSystem burst="1" delay="0.5" lifetime="0.5"/>)";
    // A Ref, because the object is destroyed during the test and a plain reference could not be
    // asked about it.
    const Ref destroyed = Make(R"(burst="1" lifetime="0.1" whenDone="destroy")", slowPart).Object();
    ParticleSystem& kept = Make(R"(burst="1" lifetime="0.1" whenDone="deactivate")", slowPart);
    // The parent's own particle is gone after 0.1 s, but the part inside it emits at 0.5 and lasts
    // until 1.0. At 0.9 the effect must still be there, and at 1.1 it must have ended.
    runtime.RunFor(0.9);
    EXPECT_TRUE(destroyed);
    runtime.RunFor(0.2);
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(kept.Object().IsActive());

    kept.Object().SetActive(true);
    runtime.Step();
    EXPECT_EQ(kept.Particles().size(), 1u);
}

TEST_F(ParticleTest, AnOrbitTurnsAboutTheEmitterWhereItIsNow) {
    ParticleSystem& system = Make(R"(lifetime="9" orbit="90" direction="0 1 0")");
    system.Object().SetPosition({5, 0, 0});
    // The place is relative to the emitter, 5 + 1 = 6. After the first quarter turn the particle
    // is at x = 5, one to the side. Seen from the new centre it is then off by 1 in x and in z,
    // and the half turn reverses both, which gives x = 3.
    system.Emit(1, {1, 0, 0});
    runtime.RunFor(1);
    system.Object().SetPosition({4, 0, 0});
    runtime.RunFor(2);
    ASSERT_EQ(system.Particles().size(), 1u);
    // A quarter turn about (5, 0, 0) from (6, 0, 0), to one side, then a half turn about (4, 0, 0).
    const Vec3 position = system.Particles()[0].position;
    EXPECT_NEAR(position.x, 3, 0.05f);
    EXPECT_NEAR(position.y, 0, 1e-4f);
    EXPECT_NEAR(std::abs(position.z), 1, 0.05f);
}

TEST_F(ParticleTest, LeavesTheFrameWhenIdleAndTheGamesRandomNumbersAlone) {
    ParticleSystem& system = Make(R"(lifetime="0.2 0.4" shape="sphere" speed="1 2")");
    system.Emit(1);
    // Longer than the longest lifetime, 0.4, so the system is idle when the two baselines are
    // taken.
    runtime.RunFor(0.5);
    const int idle = Census::subscriptions;
    const uint64_t state = Random::Stream().State();

    system.Emit(5);
    EXPECT_EQ(Census::subscriptions, idle + 1);
    runtime.RunFor(0.5);
    EXPECT_EQ(Census::subscriptions, idle);
    // The random lifetimes, speeds and directions must come from elsewhere. Drawing them from this
    // stream would let a mere effect change the outcome of the game.
    EXPECT_EQ(Random::Stream().State(), state);
}

TEST_F(ParticleTest, EveryAttractedParticleArrivesOnceAtAMovingTarget) {
    ParticleSystem& system = Make(R"(name="coins" lifetime="1" shape="sphere" speed="300" drag="3")",
                                  R"(<ParticleAttractor name="counter" particleSystem="coins"/>)");
    auto& attractor = system.Object().Require<ParticleAttractor>();
    int arrivals = 0;
    attractor.OnAttracted.Subscribe(owner, [&] { ++arrivals; });

    system.Emit(40);
    runtime.RunFor(0.5);
    attractor.Object().SetPosition({1000, 0, 0});
    // At 0.98 s, just before the lifetime of 1 runs out, the particles have to be close to where
    // the target is now. Any that still made for its first place would be about a thousand away.
    runtime.RunFor(0.48);
    EXPECT_EQ(arrivals, 0);
    for (const Particle& particle : system.Particles())
        EXPECT_LT(glm::distance(particle.position, Vec3(1000, 0, 0)), 120);
    runtime.RunFor(1);
    // An exact count catches particles that never arrive as well as those that report twice.
    EXPECT_EQ(arrivals, 40);
}

TEST_F(ParticleTest, ManyEffectsTakeTheDrawsOfOneAndThoseOfTheInterfaceTakeNone) {
    // Placed 20 above the origin and turned to look straight down at it.
    const auto& camera = Instantiate<Camera>(AddTemplate(R"(<Camera position="0 20 0" rotation="90 0 0"/>)"));
    // Earlier effects are not removed, so the counts build on one another. The interface effect
    // has to come first, while the scene is still empty and 0 means that it added nothing.
    const auto drawsAfterAdding = [&](const char* effect, int copies) {
        for (int i = 0; i < copies; ++i)
            Instantiate(Template(effect));
        runtime.RunFor(0.05);
        return Runtime::Get<Renderer>().Gather(camera).Sorted().size();
    };
    EXPECT_EQ(drawsAfterAdding("Effects/UIConfetti", 1), 0u);
    const size_t draws = drawsAfterAdding("Effects/Explosion", 1);
    EXPECT_GT(draws, 0u);
    // Thirty more copies leave the count as it was, so equal parts of different effects must share
    // a draw.
    EXPECT_EQ(drawsAfterAdding("Effects/Explosion", 30), draws);
}

} // namespace
} // namespace Velkor
