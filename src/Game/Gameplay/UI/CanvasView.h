#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"

namespace Velkor {

/// Switches a canvas, whose views go on working unseen.
class CanvasView : public Component {
public:
    Ref<Canvas> canvas;
    FIELDS(canvas)

    void ShowCanvas() { canvas->SetEnabled(true); }
    void HideCanvas() { canvas->SetEnabled(false); }
};

} // namespace Velkor
