#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

// The scene's directional light: it shines along its object's forward axis. The first
// enabled light lights the scene; without one the renderer's default light is used.
class Light : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Intensity() const { return mIntensity; }
    void SetIntensity(float intensity) { mIntensity = intensity; }
    Color Ambient() const { return mAmbient; }
    void SetAmbient(Color ambient) { mAmbient = ambient; }

    DirectionalLight ToDirectional() const;
    // The light the scene is drawn with now.
    static DirectionalLight Current();

    void OnEnable() override;
    void OnDisable() override;

private:
    Color mColor = Color::White();
    float mIntensity = 1.f;
    Color mAmbient{0.4f, 0.4f, 0.4f, 1.f};  // added to every lit surface
};

}  // namespace Platform
