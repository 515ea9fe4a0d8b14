#pragma once

#include "Engine/Path/PathComponent.h"
#include "Engine/Scene/References.h"

namespace Velkor {

class Site;

/// A rule that adds to the diorama above it. Each pass visits the pieces in the order of the tree.
class SceneryPiece : public Component {
public:
    /// Says where the land is and what must stay clear.
    virtual void Survey(Site&) {}
    virtual void Build(Site&) {}
    /// Takes what room is left.
    virtual void Fill(Site&) {}

protected:
    /// From its object's space to the diorama's.
    Mat4 ToSite() const;
};

/// Builds a level's scenery from the pieces below it, and merges it and all that stands still into one model for each
/// material. See docs/levels.md.
class Diorama : public Component {
public:
    Ref<PathComponent> lane;
    /// Another one deals the props anew.
    int seed = 1;
    FIELDS(lane, seed)

    /// In the diorama's own space.
    const VertexPath& Lane();
    /// From the space of an object below to the diorama's. It holds even while the diorama is scaled to nothing.
    Mat4 MatrixOf(const SceneObject& object) const;

private:
    void HandleCreated() override;
    void MergeLandmarks(Site& site, const SceneObject& object, bool isMoving) const;

    std::optional<VertexPath> _lane;
};

/// Puts its object on the lane of the diorama above it, facing the way that enemies walk.
class OnLane : public SceneryPiece {
public:
    /// From the lane's start; from its end when negative.
    float at = 0;
    /// To the right of the centre line.
    float side = 0;
    float turn = 0;
    /// The radius within which no prop may stand or hide the ground.
    float clearing = 0;
    /// How far ahead of it the clearing's centre lies.
    float clearingAhead = 0;
    FIELDS(at, side, turn, clearing, clearingAhead)

    void Survey(Site& site) override;

private:
    void HandleLoaded() override;
};

/// The diorama merges the models on and below its object, and keeps props off them. Those with a material, or at or
/// below an animator, stay as they are.
class Landmark : public Component {};

} // namespace Velkor
