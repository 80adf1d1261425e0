#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

/// A simple particle effect in the x-y plane: particles are born on a disc around the object, fly out
/// within a cone around its up direction, fall with gravity, and fade out over their life.
/// It advances with the frame time while its object is active.
class ParticleSystem : public Renderer {
  public:
    Kind kind() const override { return Kind::Particles; }
    struct MainModule {
        /// Times and lifetimes in seconds, speeds in world units per second, sizes in world units.
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        /// Multiples of 9.81 world units per second squared, downwards.
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        /// Particles stay where they were born when the object moves (else they move with it).
        bool worldSpace = false;
    };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  ///< particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        float radius = 0.0f;  ///< world units
        /// Half opening of the emission cone, degrees around the object's up direction.
        float angle = 25.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color startColor;
        float startSize = 1.0f;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;

        float age01() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
        /// The start colour fading to transparent over the particle's life.
        Color GetCurrentColor() const;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    void Play();
    /// Stops emitting; with clear the living particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    /// Advances the effect by dt seconds.
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    /// Whether anything is still playing or alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Particle positions in world space.
    Vector3 WorldPosition(const Particle& particle) const;
    float time() const { return time_; }
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    void Awake() override;
    void Update() override;
    Bounds bounds() const override;

  private:
    void EmitOne();
    float Random(float lo, float hi);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    std::mt19937 random_{12345u};
};

}  // namespace engine
