/*
 * Renders notes to stereo. Each layer of a note is synthesized, or taken from those already
 * played, and added at its start to four buses: left, right, and the shares for echo and
 * reverberation. Once all notes are in, the buses get a common length with room for the tails, and
 * both effects run over them frame by frame, adding to the mix.
 */
#include "tools/resources/sounds/Mixer.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>

namespace {

constexpr float ECHO_FEEDBACK = 0.45F;
constexpr int AUDIBLE_ECHOES = 10;

// In frames; primes, so that the walls' reflections never line up.
constexpr std::array WALL_DISTANCES = {1123, 1361, 1637, 1951, 2309, 2707, 3163, 3659};
constexpr std::array DIFFUSER_LENGTHS = {113, 241, 389, 601};

// A delay that dulls what passes through it, as rock and air do.
class Reflection {
public:
    explicit Reflection(size_t frames) : line(frames) {}

    // What was sent a full line ago. It has to be read before this frame's `send`, which
    // overwrites the same slot.
    float heard() const { return line[position]; }

    void send(float input) {
        constexpr float BRIGHTNESS = 0.6F;
        // Moves only part of the way to the input, so fast changes are weakened and slow ones
        // pass.
        dulled += BRIGHTNESS * (input - dulled);
        line[position] = dulled;
        position = (position + 1) % line.size();
    }

private:
    Samples line;
    size_t position = 0;
    float dulled = 0;
};

void addTo(Samples &bus, size_t start, const Samples &samples, double gain) {
    // Returning before the resize leaves a bus empty when nothing is sent to it.
    if (gain == 0) {
        return;
    }
    bus.resize(std::max(bus.size(), start + samples.size()));
    for (size_t frame = 0; frame < samples.size(); frame++) {
        bus[start + frame] += samples[frame] * static_cast<float>(gain);
    }
}

// Each echo comes from the other side than the last.
void addEcho(Audio &mix, const Samples &sent, double seconds) {
    Reflection left(framesIn(seconds)), right(framesIn(seconds));
    for (size_t frame = 0; frame < sent.size(); frame++) {
        float fromLeft = left.heard(), fromRight = right.heard();
        // Only the left line gets the input, so an impulse is heard on the left after `seconds`,
        // on the right after twice that at 0.45 of the level, then on the left again.
        left.send(sent[frame] + ECHO_FEEDBACK * fromRight);
        right.send(ECHO_FEEDBACK * fromLeft);
        mix[0][frame] += fromLeft;
        mix[1][frame] += fromRight;
    }
}

// All-pass filters smear each attack, so that a drum's reverberation doesn't rattle.
void diffuse(Samples &samples) {
    constexpr float FEEDBACK = 0.6F;
    for (int length : DIFFUSER_LENGTHS) {
        Samples line(length);
        for (size_t frame = 0; frame < samples.size(); frame++) {
            float &stored = line[frame % length];
            // A copy, because the next line overwrites the slot while the output still needs the
            // old value.
            float delayed = stored;
            stored = samples[frame] + FEEDBACK * delayed;
            samples[frame] = delayed - FEEDBACK * stored;
        }
    }
}

// A feedback delay network: every wall reflects into every other, and the whole loses 60 dB in `seconds`.
void addReverb(Audio &mix, Samples sent, double seconds) {
    constexpr size_t WALL_COUNT = WALL_DISTANCES.size();
    constexpr float WALL_LEVEL = 0.35F;
    diffuse(sent);
    std::vector<Reflection> walls(WALL_DISTANCES.begin(), WALL_DISTANCES.end());
    std::array<float, WALL_COUNT> kept{}, heard{};
    for (size_t wall = 0; wall < WALL_COUNT; wall++) {
        // A longer line is passed less often, so it must lose more each time: at 0.7 s, which is
        // 30870 frames, the wall of 1123 loses 60 * 1123 / 30870, or about 2.2 dB.
        kept[wall] = static_cast<float>(gainOf(-60.0 * WALL_DISTANCES[wall] / (seconds * SAMPLE_RATE)));
    }
    for (size_t frame = 0; frame < sent.size(); frame++) {
        // All walls are read before any is sent to, so that each mixes values of the same frame.
        std::ranges::transform(walls, heard.begin(), &Reflection::heard);
        // Subtracting twice the mean redistributes energy between the walls without adding any;
        // the decay is left to `kept` and the dulling.
        float scattered = std::accumulate(heard.begin(), heard.end(), 0.0F) * 2 / WALL_COUNT;
        for (size_t wall = 0; wall < WALL_COUNT; wall++) {
            walls[wall].send(sent[frame] + kept[wall] * (heard[(wall + 1) % WALL_COUNT] - scattered));
            mix[wall % 2][frame] += WALL_LEVEL * heard[wall];
        }
    }
}

} // namespace

Audio mixNotes(std::span<const Note> notes, double echoSeconds, double reverbSeconds) {
    Audio mix(2);
    Samples echo, reverb;
    std::map<std::tuple<const Layer *, int, size_t>, Samples> played; // most notes come many times
    for (const Note &note : notes) {
        for (const Layer &layer : note.instrument->layers) {
            // The layer's address is part of the key, so the instruments must stay in place while
            // notes are mixed.
            Samples &samples = played[{&layer, note.key, framesIn(note.length)}];
            if (samples.empty()) {
                samples = synthesize(layer, note.key, note.length);
            }
            size_t start = framesIn(note.start + layer.at);
            double gain = note.strength * gainOf(note.instrument->gain);
            // The squares of both factors add up to 2 at any pan, which keeps the power steady: 1
            // and 1 in the middle, 0 and 1.41 at the far right.
            addTo(mix[0], start, samples, gain * std::sqrt(1 - layer.pan));
            addTo(mix[1], start, samples, gain * std::sqrt(1 + layer.pan));
            addTo(echo, start, samples, gain * note.instrument->echo);
            addTo(reverb, start, samples, gain * note.instrument->reverb);
        }
    }

    size_t tail = framesIn(std::max(AUDIBLE_ECHOES * echoSeconds, reverbSeconds));
    // A layer panned fully to one side is missing from the other, so the longer side counts.
    size_t length = std::max(mix[0].size(), mix[1].size()) + tail;
    for (Samples *bus : {&mix[0], &mix[1], &echo, &reverb}) {
        // The effects index the mix by the frames of what was sent, so all four must be equally
        // long.
        bus->resize(length);
    }
    addEcho(mix, echo, echoSeconds);
    addReverb(mix, std::move(reverb), reverbSeconds);
    return mix;
}
