/*
 * Measures and sets loudness, and tidies the ends of rendered sounds. Loudness comes from
 * filtering each channel, adding up the channels' power and finding the strongest window. A silent
 * sound has a loudness of minus infinity, which setLoudness recognizes by the gain that results.
 */
#include "tools/resources/sounds/Mastering.h"

#include <algorithm>

namespace {

constexpr double LOUDNESS_WINDOW = 0.2; // in seconds
constexpr double HIGHEST_PEAK = -2;     // in decibels; lossy coding can overshoot
constexpr double INAUDIBLE = -48;       // in decibels, from the sound's peak
constexpr double FADE_OUT = 0.02;       // in seconds

// A second-order filter; `first` and `second` carry its past between calls, so each signal needs a
// copy of its own.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double first = 0, second = 0;

    double next(double input) {
        double output = b0 * input + first;
        first = b1 * input - a1 * output + second;
        second = b2 * input - a2 * output;
        return output;
    }
};

// The standard's two weighting filters, for 44,100 Hz.
constexpr Biquad PRESENCE_SHELF{1.53084123, -2.65098, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad RUMBLE_CUT{1, -2, 1, -1.98916967, 0.98919904};

float peakOf(const Samples &samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace

double loudnessOf(const Audio &audio) {
    std::vector<double> power(audio[0].size());
    for (const Samples &channel : audio) {
        Biquad shelf = PRESENCE_SHELF, cut = RUMBLE_CUT;
        for (size_t frame = 0; frame < channel.size(); frame++) {
            power[frame] += std::pow(cut.next(shelf.next(channel[frame])), 2);
        }
    }
    size_t window = framesIn(LOUDNESS_WINDOW);
    double energy = 0, greatest = 0;
    for (size_t frame = 0; frame < power.size(); frame++) {
        // The sum slides along: each frame's power enters, and the power from 8820 frames earlier
        // leaves.
        energy += power[frame] - (frame >= window ? power[frame - window] : 0);
        greatest = std::max(greatest, energy);
    }
    // The divisor is a whole window even for a shorter sound, which therefore measures quieter, as
    // if silence followed it.
    return 10 * std::log10(greatest / static_cast<double>(window * audio.size()));
}

void setLoudness(Audio &audio, double decibels, const SourceLine &line) {
    double gain = gainOf(decibels - loudnessOf(audio));
    if (!std::isfinite(gain)) {
        line.fail("makes no sound");
        return;
    }
    float peak = 0;
    for (Samples &channel : audio) {
        for (float &sample : channel) {
            sample *= static_cast<float>(gain);
        }
        peak = std::max(peak, peakOf(channel));
    }
    // A peak of -0.5 dB is 1.5 dB too high, which is rounded up to 2 so that following the advice
    // is enough.
    if (double excess = 20 * std::log10(peak) - HIGHEST_PEAK; excess > 0) {
        line.fail("would clip; lower its loudness by " + std::to_string(std::lround(std::ceil(excess))));
    }
}

void trimTail(Samples &samples) {
    double quietest = peakOf(samples) * gainOf(INAUDIBLE);
    // In a silent sound the threshold is 0 and equality counts, so nothing is left of it.
    while (!samples.empty() && std::abs(samples.back()) <= quietest) {
        samples.pop_back();
    }
    size_t fade = std::min(framesIn(FADE_OUT), samples.size());
    // `left` counts back from the end: the last sample becomes 0, and the factor nears 1 where the
    // fade begins.
    for (size_t left = 0; left < fade; left++) {
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
    }
}

void wrapTail(Samples &samples, size_t loopFrames) {
    for (size_t frame = loopFrames; frame < samples.size(); frame++) {
        // The remainder folds a tail longer than the loop several times: with 100 loop frames,
        // frame 250 is added to frame 50. `loopFrames` must not be 0 if there are samples.
        samples[frame % loopFrames] += samples[frame];
    }
    samples.resize(loopFrames);
}
