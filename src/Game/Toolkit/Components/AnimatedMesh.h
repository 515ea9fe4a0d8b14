#pragma once

#include "Engine/Engine.h"
#include "Engine/Render/Model.h"

namespace Velkor {

/// Animations as one model for each frame, kept under "AnimatedMeshes/".
struct AnimatedMeshAsset {
    struct Animation {
        std::string Name;
        std::vector<Template> Meshes;
        FIELDS(Name, Meshes)
    };

    int AnimationFPS = 30;
    std::vector<Animation> Animations;
    FIELDS(AnimationFPS, Animations)
};

/// Flips its model through the frames of an animation, beginning with the asset's first.
class AnimatedMesh : public Component {
public:
    using Companion = Model;

    Asset<AnimatedMeshAsset> animationAsset;
    FIELDS(animationAsset)

    /// With the animation's name, at the end of each round.
    Event<std::string> OnAnimationEnd;

    /// Does not restart the one that is playing.
    void Play(std::string_view name);

private:
    void HandleCreated() override;
    void Tick() override;
    void Load(const AnimatedMeshAsset::Animation& animation);

    std::string _animationName;
    std::vector<MeshPtr> _animationMeshes;
    size_t _animationIndex = 0;
    double _lastTickTime = 0;
};

} // namespace Velkor
