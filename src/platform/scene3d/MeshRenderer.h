#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

// Draws one of the built-in meshes (MeshBuilder's shapes) in one colour at its object's
// transform (position, rotation and scale, through the parents), lit by the scene's light
// unless unlit. Drawn while enabled, active and visible, by every camera whose culling mask
// holds the object's layer.
class MeshRenderer : public Component {
public:
    MeshShape Shape() const { return mShape; }
    void SetShape(MeshShape shape) { mShape = shape; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    bool Lit() const { return mLit; }
    void SetLit(bool lit) { mLit = lit; }
    SurfacePattern Pattern() const { return mPattern; }
    void SetPattern(SurfacePattern pattern) { mPattern = pattern; }
    bool Visible() const { return mVisible; }
    void SetVisible(bool visible) { mVisible = visible; }
    // "Opaque", or "Transparent" for a see-through colour (for replacement shaders).
    const char* RenderType() const { return mColor.a < 0.999f ? "Transparent" : "Opaque"; }
    // Whether a camera saw it in the last frame drawn: drawn by it, inside its view (false
    // before any frame is drawn, and always in a headless run).
    bool InView() const { return mInView; }
    void SetInView(bool inView) { mInView = inView; }

    // Enabled renderers in enabling order.
    static const std::vector<MeshRenderer*>& All();

    // Enabling and disabling (also by the object's active flag) touch the transform's subtree
    // epoch, so that lists of renderers under an object can be cached until it moves.

    void OnEnable() override;
    void OnDisable() override;

private:
    // Closes the registry's holes left by disabled renderers, keeping the enabling order.
    static void Compact();

    MeshShape mShape = MeshShape::Box;
    Color mColor = Color::White();
    bool mLit = true;                                 // shaded by the light, else flat colour
    SurfacePattern mPattern = SurfacePattern::Plain;  // painted over the colour
    bool mVisible = true;                             // hidden without disabling the component
    bool mInView = false;                             // seen by a camera in the last frame drawn
    size_t mRegistryIndex = 0;  // this renderer's slot in the registry while enabled
};

}  // namespace Platform
