#include "content/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr double kTau = 6.283185307179586;
// Peaks: one-shots loud enough to hear over the music and far from clipping; the music and the looping
// drawing sounds stay in the background.
constexpr float kShotPeak = 0.7f;
constexpr float kMusicPeak = 0.5f;
constexpr float kLoopPeak = 0.3f;

// Equal-tempered pitch of a note counted in semitones from A4.
double Pitch(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Semitones from A4 of some notes the tunes use.
enum Note {
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    G5 = 10,
    A5 = 12,
    C6 = 15
};

// A PCM buffer that notes are mixed into; with wrap set, what runs past the end continues at the start,
// which makes the buffer a seamless loop.
class Track {
  public:
    Track(int frequency, double seconds, bool wrap)
        : rate_(frequency),
          samples_(static_cast<std::size_t>(std::lround(seconds * frequency)), 0.0f),
          wrap_(wrap) {}

    // A soft mallet tone: a few decaying harmonics, a short rise to avoid a click, an exponential fall.
    void Tone(double start, double pitch, double length, float level, double decay, double brightness = 0.3,
              double glideTo = 0.0) {
        const double attack = 0.006;
        std::size_t first = static_cast<std::size_t>(std::lround(start * rate_));
        std::size_t count = static_cast<std::size_t>(std::lround(length * rate_));
        // The oscillator is a rotating phasor (cosine, sine), the decays per-sample factors and the
        // harmonics products of the one sine and cosine: no library call per sample, so start-up stays quick.
        double c1 = 1.0, s1 = 0.0;
        double turnCos = std::cos(kTau * pitch / rate_), turnSin = std::sin(kTau * pitch / rate_);
        const double fall = std::exp(-1.0 / (decay * rate_));
        const double dull = std::exp(-1.0 / (decay * 0.4 * rate_));
        double envelope = 1.0, shine = 1.0;
        for (std::size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / rate_;
            if (glideTo > 0.0) {
                double f = pitch + (glideTo - pitch) * (t / length);
                turnCos = std::cos(kTau * f / rate_);
                turnSin = std::sin(kTau * f / rate_);
            }
            double nextCos = c1 * turnCos - s1 * turnSin;
            s1 = s1 * turnCos + c1 * turnSin;
            c1 = nextCos;
            double rise = std::min(1.0, t / attack);
            // A last few milliseconds fade to exact silence, whatever the decay left.
            double tail = std::min(1.0, (length - t) / 0.008);
            double wave = s1 + brightness * 2.0 * s1 * c1 * shine + 0.08 * s1 * (3.0 - 4.0 * s1 * s1);
            Add(first + i, static_cast<float>(level * rise * envelope * tail * wave));
            envelope *= fall;
            shine *= dull;
        }
    }

    // A band of noise as a sum of partials that repeat exactly over the track, swelling `pulses` times
    // per track; periodic, so it loops without a seam.
    void NoiseBand(double low, double high, int partials, float level, int pulses, double depth,
                   unsigned seed) {
        std::mt19937 random(seed);
        const double period = static_cast<double>(samples_.size()) / rate_;
        std::uniform_int_distribution<int> harmonic(static_cast<int>(low * period),
                                                    static_cast<int>(high * period));
        std::uniform_real_distribution<double> phase(0.0, kTau);
        std::vector<double> sum(samples_.size(), 0.0);
        for (int p = 0; p < partials; ++p) {
            int k = harmonic(random);
            double step = kTau * k / static_cast<double>(samples_.size());
            double offset = phase(random);
            // Softer towards the top of the band, so it rustles rather than hisses.
            double weight = std::sqrt(low * period / k);
            // A rotating phasor instead of a sine per sample: the same wave, many times faster.
            double re = std::cos(offset), im = std::sin(offset);
            const double c = std::cos(step), s = std::sin(step);
            for (double& value : sum) {
                value += weight * im;
                double next = re * c - im * s;
                im = re * s + im * c;
                re = next;
            }
        }
        double norm = 1.0 / std::sqrt(static_cast<double>(partials));
        for (std::size_t i = 0; i < sum.size(); ++i) {
            double swell =
                1.0 - depth * 0.5 * (1.0 + std::cos(kTau * pulses * static_cast<double>(i) / sum.size()));
            Add(i, static_cast<float>(level * norm * swell * sum[i]));
        }
    }

    engine::AudioClipPtr Clip(const std::string& name, float targetPeak) {
        float peak = 0.0f;
        for (float s : samples_)
            peak = std::max(peak, std::abs(s));
        if (peak > 0.0f)
            for (float& s : samples_)
                s *= targetPeak / peak;
        auto clip = engine::AudioClip::Create(name, static_cast<int>(samples_.size()), 1, rate_);
        clip->SetData(samples_);
        return clip;
    }

  private:
    void Add(std::size_t index, float value) {
        if (wrap_ && index >= samples_.size())
            index %= samples_.size();
        if (index < samples_.size())
            samples_[index] += value;
    }

    int rate_;
    std::vector<float> samples_;
    bool wrap_;
};

// Eight bars of a gentle tune at 100 beats a minute over C, A minor, F and G, with a soft bass and a
// rippling accompaniment; 32 beats, so the loop is 19.2 s.
engine::AudioClipPtr Tune(int rate) {
    constexpr double beat = 0.6;
    Track track(rate, 32 * beat, true);
    const int roots[4] = {C4 - 12, A4 - 24, F4 - 12, G4 - 12};
    const int chords[4][3] = {{C4, E4, G4}, {A4 - 12, C4, E4}, {F4, A4, C5}, {G4, B4, D5}};
    for (int bar = 0; bar < 8; ++bar) {
        int chord = bar % 4;
        double start = bar * 4 * beat;
        track.Tone(start, Pitch(roots[chord]), 4 * beat, 0.35f, 1.4, 0.15);
        for (int eighth = 0; eighth < 8; ++eighth) {
            int note = chords[chord][eighth % 3] + (eighth >= 6 ? 12 : 0);
            track.Tone(start + eighth * beat * 0.5, Pitch(note), 1.2, 0.09f, 0.35, 0.2);
        }
    }
    // The melody: (beat, note, beats long).
    struct MelodyNote {
        double at;
        int note;
        double beats;
    };
    const MelodyNote melody[] = {
        {0, E5, 1},  {1, G5, 1},        {2, E5, 1},      {3, D5, 1},  {4, C5, 2},  {6, E5, 1},
        {7, A4, 1},  {8, F4 + 12, 1.5}, {9.5, E5, 0.5},  {10, D5, 1}, {11, C5, 1}, {12, D5, 3},
        {16, E5, 1}, {17, G5, 1},       {18, A5, 1},     {19, G5, 1}, {20, E5, 2}, {22, C5, 1},
        {23, D5, 1}, {24, C5, 1.5},     {25.5, A4, 0.5}, {26, C5, 1}, {27, D5, 1}, {28, C5, 3},
    };
    for (const MelodyNote& m : melody)
        track.Tone(m.at * beat, Pitch(m.note), m.beats * beat + 0.9, 0.3f, 0.55, 0.35);
    return track.Clip("gameBGM", kMusicPeak);
}

engine::AudioClipPtr Scratch(int rate, const std::string& name, double seconds, double low, double high,
                             int pulses, unsigned seed) {
    Track track(rate, seconds, true);
    track.NoiseBand(low, high, 240, 1.0f, pulses, 0.55, seed);
    return track.Clip(name, kLoopPeak);
}

// A one-shot of the given length with its notes: (start, note, length, level, decay).
struct Strike {
    double at;
    int note;
    double length;
    float level;
    double decay;
};

engine::AudioClipPtr Chime(int rate, const std::string& name, double seconds,
                           std::initializer_list<Strike> strikes) {
    Track track(rate, seconds, false);
    for (const Strike& s : strikes)
        track.Tone(s.at, Pitch(s.note), s.length, s.level, s.decay, 0.4);
    return track.Clip(name, kShotPeak);
}

engine::AudioClipPtr Blip(int rate, const std::string& name, double seconds, double from, double to,
                          double decay, double brightness) {
    Track track(rate, seconds, false);
    track.Tone(0.0, from, seconds, 1.0f, decay, brightness, to);
    return track.Clip(name, kShotPeak);
}

}  // namespace

const GameSounds& SoundBank::Sounds() {
    static const GameSounds sounds = Synthesise();
    return sounds;
}

GameSounds SoundBank::Synthesise(int frequency) {
    GameSounds s;
    s.gameBGM = Tune(frequency);
    s.sfx_drawingOutline = Scratch(frequency, "sfx_drawingOutline", 1.0, 2200.0, 5200.0, 5, 11u);
    s.sfx_coloring = Scratch(frequency, "sfx_coloring", 1.2, 500.0, 1800.0, 3, 23u);
    s.sfx_buttonClick = Blip(frequency, "sfx_buttonClick", 0.06, 1500.0, 1100.0, 0.015, 0.2);
    s.sfx_tipPlaced = Blip(frequency, "sfx_tipPlaced", 0.14, 700.0, 560.0, 0.04, 0.3);
    s.sfx_tipUp = Blip(frequency, "sfx_tipUp", 0.14, 520.0, 780.0, 0.04, 0.3);
    s.sfx_colorPicked = Blip(frequency, "sfx_colorPicked", 0.2, 520.0, 1040.0, 0.07, 0.4);
    s.sfx_done = Chime(frequency, "sfx_done", 0.9, {{0.0, G5, 0.5, 0.6f, 0.2}, {0.12, C6, 0.78, 0.7f, 0.28}});
    s.sfx_levelComplete = Chime(frequency, "sfx_levelComplete", 2.2,
                                {{0.00, C5, 0.6, 0.5f, 0.25},
                                 {0.15, E5, 0.6, 0.5f, 0.25},
                                 {0.30, G5, 0.6, 0.5f, 0.25},
                                 {0.45, C6, 1.7, 0.6f, 0.5},
                                 {0.45, E5, 1.7, 0.35f, 0.5},
                                 {0.45, G4, 1.7, 0.35f, 0.5}});
    return s;
}

}  // namespace content
