/*
 * Draws a line between two objects and moves its ends after them in each late tick. Looks are
 * copied to the renderers only by ForceRefresh, which runs on enabling and after a field changes.
 */
#include "Game/Toolkit/Components/LineConnector.h"

namespace Velkor {

REGISTER_COMPONENT(LineConnector)

void LineConnector::ForceRefresh() {
    _lineRenderer = GetComponent<LineRenderer>();
    ApplyShape(*_lineRenderer, lineWidth);
    _lineRenderer->colors = colorOverLine;

    // Made on first need and then kept; turning the outline off only deactivates its object.
    if (useOutline && !_outlineRenderer)
        _outlineRenderer = SceneObject::Create(OutlineChildName, &Object()).AddComponent<LineRenderer>();
    if (_outlineRenderer) {
        _outlineRenderer->Object().SetActive(useOutline);
        // By default 0.1 times 1.5 gives a width of 0.15, and the lower order puts it behind the
        // line.
        ApplyShape(*_outlineRenderer, lineWidth * outlineWidthMultiplier);
        _outlineRenderer->SetColors(outlineColor, outlineColor);
        _outlineRenderer->order = _lineRenderer->order - 1;
    }
    UpdatePositions();
}

void LineConnector::ApplyShape(LineRenderer& line, float width) const {
    line.material = customMaterial;
    line.width = width;
    line.widths = widthOverLine;
    line.alignment = alignment;
    line.castShadow = castShadow;
    line.receiveShadows = receiveShadows;
    line.worldSpace = true;
}

void LineConnector::UpdatePositions() {
    const bool hasEnds = objectA && objectB;
    for (LineRenderer* line : {_lineRenderer.Get(), _outlineRenderer.Get()}) {
        if (!line)
            continue;
        line->SetEnabled(hasEnds);
        if (hasEnds)
            line->points = {objectA->Position(), objectB->Position()};
    }
}

} // namespace Velkor
