/*
 * Renders one layer frame by frame: the pitch in semitones sets the oscillator's frequency, then
 * the optional lowpass and highpass shape the value, and gain and envelope scale it. Oscillator
 * and filters carry state between frames, so frames must be computed in order, and each call
 * starts with fresh ones.
 */
#include "tools/resources/sounds/Synthesizer.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double A4_HZ = 440;
// Stays under half the sample rate, where the filter's tangent would blow up.
constexpr double HIGHEST_HZ = 0.45 * SAMPLE_RATE;
constexpr double FLAT_RESONANCE = 0.7;
constexpr double VIBRATO_ONSET = 0.3; // in seconds: a held note warms up, as a player's would

// Falls from 1 to a third in each `lifetime`; with a lifetime of 0 it stays.
double fading(double time, double lifetime) {
    return lifetime > 0 ? std::exp(-time / lifetime) : 1;
}

// A ramp whose jump is rounded over two samples, which keeps its high partials from folding back.
double saw(double phase, double step) {
    // Both roundings meet at 0: phase 0 gives -1 + 1, and a phase nearing 1 gives 1 - 1.
    double ramp = 2 * phase - 1;
    if (phase < step) {
        return ramp + std::pow(1 - phase / step, 2);
    }
    if (phase > 1 - step) {
        return ramp - std::pow(1 - (1 - phase) / step, 2);
    }
    return ramp;
}

struct Oscillator {
    std::mt19937 random;
    double cycles = 0;

    double noise() { return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1; }

    double next(const Layer &layer, double hz, double time) {
        double step = std::min(hz, HIGHEST_HZ) / SAMPLE_RATE;
        double phase = cycles;
        cycles += step;
        // Only the local phase is bent, so the pitch can't drift. `cycles` stays unwrapped, as a
        // fractional ratio would make the sine jump at each wrap.
        if (layer.fm > 0) {
            phase += layer.fm * fading(time, layer.mellow) * std::sin(TURN * layer.ratio * phase) / TURN;
        }
        phase -= std::floor(phase);
        switch (layer.wave) {
        case Wave::SINE:
            return std::sin(TURN * phase);
        case Wave::TRIANGLE:
            return 4 * std::abs(phase - 0.5) - 1;
        case Wave::SAW:
            return saw(phase, step);
        case Wave::SQUARE:
            // Two saws half a cycle apart cancel their slopes, leaving -1, then 1.
            return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
        case Wave::NOISE:
            return noise();
        case Wave::GRIT:
            // A click has a chance of `step` per frame, so about `hz` come each second; another
            // draw sets its height.
            return std::abs(noise()) < step ? noise() : 0;
        }
        return 0;
    }
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
struct Filter {
    double bandState = 0, lowState = 0;

    struct Output {
        double low, high;
    };

    Output next(double input, double hz, double resonance) {
        double tuning = std::tan(std::numbers::pi * std::min(hz, HIGHEST_HZ) / SAMPLE_RATE);
        double damping = 1 / resonance + tuning;
        // Solved from this input and the old states, so the feedback lags by no frame.
        double high = (input - damping * bandState - lowState) / (1 + tuning * damping);
        double band = bandState + tuning * high;
        double low = lowState + tuning * band;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        return {low, high};
    }
};

double semitonesAt(const Layer &layer, double time) {
    double semitones = layer.pitch + layer.slide * time + layer.sweep * fading(time, layer.glide);
    if (layer.vibrato > 0) {
        // A layer with its own hz wavers fully at once; a played key reaches half its vibrato
        // after 0.15 seconds.
        double onset = layer.hz > 0 ? 1 : std::min(time / VIBRATO_ONSET, 1.0);
        semitones += layer.vibrato * onset * std::sin(TURN * layer.rate * time);
    }
    return semitones;
}

// Attack must be above 0, or the first frame divides 0 by 0. With a decay of 0 the sustain has no
// effect. Halfway through the release, 0.5 squared leaves a quarter.
double envelopeAt(const Layer &layer, double time, double held) {
    double rising = std::min(time / layer.attack, 1.0);
    double falling = std::clamp(1 - (time - held) / layer.release, 0.0, 1.0);
    return rising * std::lerp(layer.sustain, 1.0, fading(time, layer.decay)) * falling * falling;
}

} // namespace

Samples synthesize(const Layer &layer, int key, double seconds) {
    double held = layer.hold > 0 ? layer.hold : seconds;
    double hz = layer.hz > 0 ? layer.hz : A4_HZ * std::exp2((key - A4) / 12.0);
    double gain = gainOf(layer.gain);
    Oscillator oscillator{std::mt19937(key + framesIn(layer.at))};
    Filter lowpass, highpass;

    Samples samples(framesIn(held + layer.release));
    for (size_t frame = 0; frame < samples.size(); frame++) {
        double time = static_cast<double>(frame) / SAMPLE_RATE;
        double value = oscillator.next(layer, hz * std::exp2(semitonesAt(layer, time) / 12), time);
        if (layer.lowpass > 0) {
            // `open` counts octaves: at 2 the cutoff starts at four times `lowpass`.
            double cutoff = layer.lowpass * std::exp2(layer.open * fading(time, layer.close));
            value = lowpass.next(value, cutoff, layer.resonance).low;
        }
        if (layer.highpass > 0) {
            value = highpass.next(value, layer.highpass, FLAT_RESONANCE).high;
        }
        samples[frame] = static_cast<float>(value * gain * envelopeAt(layer, time, held));
    }
    return samples;
}
