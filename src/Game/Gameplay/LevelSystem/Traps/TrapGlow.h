#pragma once

#include "Engine/Render/Model.h"
#include "Engine/Tween/Tween.h"

namespace Velkor {

/// A glow that builds up over a part of a trap, in the colour of its material's `tintColor`. Strength 0 is none, and
/// each further unit adds less, so that the part never turns a flat colour.
class TrapGlow {
public:
    static void Set(Model& model, float strength) {
        model.SetFloat("_WhiteTintIntensity", std::max(strength, 0.0f) / (1 + std::max(strength, 0.0f)));
    }

    static float Get(const Model& model) {
        const float tint = model.GetFloat("_WhiteTintIntensity");
        return tint / std::max(1 - tint, 0.01f);
    }

    /// Belongs to the model's object, and stops the glow's earlier tweens there.
    static Tween To(Ref<Model> model, float strength, float seconds, Ease ease = DefaultEase) {
        return Tween::Property(
            model->Object(), "_AdditiveStrength", [model] { return Get(*model); },
            [model](float value) { Set(*model, value); }, strength, seconds, ease);
    }
};

} // namespace Velkor
