#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {
class PhysicsWorld;
}

// A recording of a Box2D world as the game drives it: every body with its fixtures as they
// stand at the start, then each body's velocity just before every recorded step (the game's
// steering and knock-backs). Replayed in a bare b2World it shows what the same simulation
// costs with nothing but Box2D: the same bodies, shapes, collision filter and velocities.
struct Box2DRecording {
    struct Fixture {
        b2Shape::Type mType = b2Shape::e_circle;
        b2CircleShape mCircle;
        b2PolygonShape mPolygon;
        float mFriction = 0.f;
        float mRestitution = 0.f;
        float mDensity = 0.f;
        bool mSensor = false;
        b2Filter mFilter;
        int mLayer = 0;    // the game's layer, which its filter matrix reads
        float mLow = 0.f;  // height range: pairs apart in height do not touch
        float mHigh = 0.f;
    };
    struct Body {
        b2BodyDef mDef;
        b2MassData mMass;
        std::vector<Fixture> mFixtures;
    };

    std::vector<Body> mBodies;                // in creation order
    uint32_t mLayerMatrix[32] = {};           // bit b of row a: layers a and b collide
    std::vector<std::vector<b2Vec2>> mSteps;  // per step: each body's velocity before it
    std::vector<int> mProjectTouching;        // per step: touching contacts after it
    float mDt = 0.02f;

    // Takes the bodies of `world` as they stand now.
    static Box2DRecording Snapshot(Platform::PhysicsWorld& world);
    // Records the velocities of the world's bodies before each step until StopRecording().
    void StartRecording(Platform::PhysicsWorld& world);
    void StopRecording(Platform::PhysicsWorld& world);
};

// The recording's world in bare Box2D: its own API only, a filter with the recorded layer
// matrix and a pre-solve that switches off pairs apart in height, as the game's world does.
class Box2DReplay final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Box2DReplay(const Box2DRecording& recording);
    // Sets the velocities of step `step` (wrapping) and steps the world.
    void Step(size_t step);
    // Touching, enabled contacts now.
    int Touching() const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

private:
    const Box2DRecording& mRecording;
    b2World mWorld{b2Vec2(0.f, 0.f)};
    std::vector<b2Body*> mBodies;
};

// Touching, enabled contacts of a Box2D world.
int TouchingContacts(const b2World& world);
