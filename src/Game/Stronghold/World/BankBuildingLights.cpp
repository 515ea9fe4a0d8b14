/*
 * Blinks a set of window sprites by fading their alpha between zero and a set level. One coroutine
 * runs for each sprite and loops through fade in, wait, fade out, wait, with random waits, so the
 * windows drift apart.
 */
#include "Engine/Engine.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velkor {

/// The bank's windows, each blinking on its own.
class BankBuildingLights : public Component {
public:
    std::vector<Ref<SpriteRenderer>> lightSprites;
    Vec2 offTimeRange{2, 10};
    Vec2 onTimeRange{1, 4};
    float enabledSpriteAlpha = 0.33f;
    float fadeDuration = 0.2f;
    FIELDS(lightSprites, offTimeRange, onTimeRange, enabledSpriteAlpha, fadeDuration)

private:
    void HandleStarted() override {
        for (const Ref<SpriteRenderer>& light : lightSprites)
            if (light)
                Blink(light);
    }

    // Takes the reference by value because the coroutine outlives the loop that starts it.
    Task Blink(Ref<SpriteRenderer> light) {
        const bool startsOn = Random::Value() > 0.5f;
        SetAlpha(*light, startsOn ? enabledSpriteAlpha : 0);
        // Counts from zero rather than from the range's lower end, so the windows do not all sit
        // through a minimum wait before their first change.
        co_await Delay(Random::Range(0.0f, startsOn ? onTimeRange.y : offTimeRange.y));
        while (light) {
            co_await Fade(light, enabledSpriteAlpha);
            co_await Delay(Random::Range(onTimeRange.x, onTimeRange.y));
            co_await Fade(light, 0);
            co_await Delay(Random::Range(offTimeRange.x, offTimeRange.y));
        }
    }

    Tween Fade(Ref<SpriteRenderer> light, float to) {
        return Tween::Value(*this, light->color.a, to, fadeDuration, [light](float alpha) {
            if (light)
                SetAlpha(*light, alpha);
        });
    }

    static void SetAlpha(SpriteRenderer& light, float alpha) {
        Color color = light.color;
        color.a = alpha;
        light.SetColor(color);
    }
};

REGISTER_COMPONENT(BankBuildingLights)

} // namespace Velkor
