#pragma once

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

/// The look of one enemy's body. A model keeps its tint to itself, so the materials stay shared.
class EnemySkinHandler {
public:
    Model& Body() const { return *_enemyView.characterRenderer; }

    /// Neither changes anything when given nothing.
    void Rebind(const Asset<Material>& source) {
        if (source && source != Body().material)
            Body().SetMaterial(source);
    }

    void SetShape(const Template& shape) {
        if (shape)
            Body().SetMesh(MeshBuilder::MeshOf(shape));
    }

private:
    EnemyView& _enemyView = Inject();
};

} // namespace Velkor
