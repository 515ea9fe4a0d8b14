/*
 * Plays baked animations by swapping the model's mesh: loading turns an animation's templates into
 * meshes, and the tick steps through them in a loop.
 */
#include "Game/Toolkit/Components/AnimatedMesh.h"

#include "Engine/Render/MeshBuilder.h"

namespace Velkor {

REGISTER_COMPONENT(AnimatedMesh)
REGISTER_ASSET(AnimatedMeshAsset, "AnimatedMeshes/")

void AnimatedMesh::HandleCreated() {
    if (_animationName.empty() && !animationAsset->Animations.empty())
        Load(animationAsset->Animations.front());
}

void AnimatedMesh::Play(std::string_view name) {
    if (name == _animationName)
        return;
    // The name is kept even if it is not found. The list is then empty, so the model stays as it
    // is, and asking again logs nothing more.
    _animationName = name;
    _animationIndex = 0;
    _animationMeshes.clear();
    const auto& animations = animationAsset->Animations;
    if (const auto found = std::ranges::find(animations, name, &AnimatedMeshAsset::Animation::Name);
        found != animations.end())
        Load(*found);
    else
        Log::Error("Animated model {} does not have an animation baked for {}!", Object().Name(), name);
}

void AnimatedMesh::Load(const AnimatedMeshAsset::Animation& animation) {
    for (const Template& frame : animation.Meshes)
        _animationMeshes.push_back(MeshBuilder::MeshOf(frame));
}

void AnimatedMesh::Tick() {
    // At 30 frames a second a frame lasts at least 1/30 second. One tick advances one frame at
    // most, so slow ticks slow the animation.
    if (_animationMeshes.empty() || Time::Now() < _lastTickTime + 1.0 / animationAsset->AnimationFPS)
        return;
    _lastTickTime = Time::Now();
    GetComponent<Model>()->SetMesh(_animationMeshes[_animationIndex]);
    _animationIndex = (_animationIndex + 1) % _animationMeshes.size();
    if (_animationIndex == 0)
        OnAnimationEnd.Raise(std::string(_animationName));
}

} // namespace Velkor
