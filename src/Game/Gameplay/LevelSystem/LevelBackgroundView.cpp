#include "Engine/Render/Model.h"
#include "Engine/Render/Renderer.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

/// Shows the level's backdrop, and makes what lies low melt into it.
class LevelBackgroundView : public Component {
public:
    Ref<Model> meshRenderer;
    float fogFadeDistance = 10;
    FIELDS(meshRenderer, fogFadeDistance)

private:
    // Before the scene's first frame is drawn, which would otherwise be drawn without the fog.
    void HandleCreated() override {
        const LevelData& level = _currentLevel->LevelSettings();
        meshRenderer->Object().SetActive(static_cast<bool>(level.background));
        if (!level.background)
            return;
        meshRenderer->SetTexture("_BaseMap", level.background);

        const bool hasFog = level.backgroundFogColor.a > 0 && fogFadeDistance > 0;
        Renderer& renderer = Runtime::Get<Renderer>();
        renderer.SetGlobal("_LevelFogTex", level.background);
        renderer.SetGlobal("_LevelFogColor", level.backgroundFogColor.ToLinear());
        renderer.SetGlobal("_LevelFogWorldToLocal", glm::inverse(Object().WorldMatrix()));
        renderer.SetGlobal("_LevelFogParams",
                           Vec4(Object().Position().y, 1 / std::max(fogFadeDistance, 0.001f), hasFog, 1));
    }

    void HandleDestroyed() override { Runtime::Get<Renderer>().SetGlobal("_LevelFogParams", Vec4(0)); }

    Injected<ICurrentLevel> _currentLevel{this};
};

REGISTER_COMPONENT(LevelBackgroundView)

} // namespace Velkor
