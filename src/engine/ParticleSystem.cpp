/*
 * Spawns, moves and retires the particles of one effect. Update hands the frame time to Simulate,
 * which steps the living particles, drops the dead ones and then, while emitting, adds new ones
 * through Emit. After a plain Stop, emitting_ is off but playing_ stays on until a Simulate call
 * finds no particle left. Positions and velocities are in world or local space depending on
 * main.worldSpace, and WorldPosition hides that difference from bounds.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

Color ParticleSystem::Particle::GetCurrentColor() const {
    Color c = startColor;
    c.a *= 1.0f - age01();
    return c;
}

void ParticleSystem::Awake() {
    if (main.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    // Calling this on an effect that already emits changes nothing. After a Stop it restarts the
    // clock and the bursts, while particles still in flight stay.
    if (!playing_ || !emitting_) {
        time_ = 0.0f;
        emitCarry_ = 0.0f;
        nextBurst_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        particles_.clear();
        playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

float ParticleSystem::Random(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles)
        return;
    float bornAngle = Random(0.0f, 2.0f * Mathf::PI);
    // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    float bornRadius = shape.radius * std::sqrt(Random(0.0f, 1.0f));
    float spread = Random(-shape.angle, shape.angle) * Mathf::Deg2Rad;
    Vector3 local{bornRadius * std::cos(bornAngle), bornRadius * std::sin(bornAngle), 0.0f};
    Vector3 direction{-std::sin(spread), std::cos(spread), 0.0f};
    Particle p;
    p.position = main.worldSpace ? transform().TransformPoint(local) : local;
    p.velocity = (main.worldSpace ? transform().TransformDirection(direction) : direction) * main.startSpeed;
    p.startColor = main.startColor;
    p.startSize = main.startSize;
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f)
        return;
    Vector3 fall{0.0f, -kGravity * main.gravityModifier * dt, 0.0f};
    // Local velocities turn with the object, so gravity is turned the opposite way to keep
    // pointing down in the world.
    if (!main.worldSpace)
        fall = Quaternion::Inverse(transform().rotation()) * fall;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!isEmitting()) {
        if (particles_.empty())
            playing_ = false;
        return;
    }
    time_ += dt;
    if (emission.enabled) {
        // The fraction is carried between steps, so low rates still emit: 10 per second at 0.02 s
        // adds 0.2 a step, about one particle every five steps.
        emitCarry_ += emission.rateOverTime * dt;
        int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        Emit(due);
        while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_) {
            Emit(emission.bursts[nextBurst_++].count);
        }
    }
    if (time_ >= main.duration) {
        if (main.loop) {
            // The overshoot is kept, so a 5 s loop that reaches 5.01 goes on from 0.01 and doesn't
            // drift.
            time_ -= main.duration;
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return main.worldSpace ? particle.position : transform().TransformPoint(particle.position);
}

Bounds ParticleSystem::bounds() const {
    Bounds box(transform().position(), Vector3::zero());
    for (const Particle& p : particles_) {
        Vector3 centre = WorldPosition(p);
        float half = p.startSize * 0.5f;
        box.Encapsulate(centre - Vector3{half, half, 0.0f});
        box.Encapsulate(centre + Vector3{half, half, 0.0f});
    }
    return box;
}

}  // namespace engine
