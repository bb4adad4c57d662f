/*
 * Plays sound effects and music by connecting the sound list, the mixer and a PortAudio output
 * stream. Initialisation loads the sounds and then opens the output, whose callback asks the mixer
 * for samples on the audio thread. Playing a sound looks up its position in the list and hands the
 * loaded audio at that position to the mixer as a new voice. Music is one stream that is opened on
 * first use and rewound for later starts. The state is global, and a null pointer marks a part
 * that is not available.
 */
#include "game/session/AudioManager.h"

#include "framework/core/json/JSONParser.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/platform/audio/VorbisAudioStream.h"
#include "game/session/AudioBuffer.h"
#include "game/session/AudioMixer.h"
#include "game/session/CutSounds.h"
#include "game/session/GameSession.h"

#include <cstdio>
#include <portaudio.h>
#include <utility>

namespace {

GameSession *gameSession;
JSONNode *soundList;     // the file of each sound, by name
const PCMAudio **sounds; // in the list's order; null where one failed
VorbisAudioStream *musicStream;
// Null while no output is open, which turns the calls that control it into no-ops.
PaStream *stream;

void forgetEarlierSession() {
    // The output has to stop first: its callback could otherwise still be mixing from the music
    // stream that is disposed of below.
    AudioManager_globalShutdown();
    AudioMixer_reset();
    disposeObject(std::exchange(musicStream, nullptr));
    if (soundList != nullptr) {
        // The pointer is left dangling only until loadSounds, which comes next, assigns it again.
        JSONNode_dispose(soundList);
    }
}

const PCMAudio *loadSound(const JSONNode &entry, unsigned index) {
    if (entry.type != JSON_TYPE_STRING) {
        fprintf(stderr, "Error: sounds.json malformed (expected subitem %u to be JSON_TYPE_STRING, but got %d)\n",
                index, entry.type);
        return nullptr;
    }
    void *sound = ResourceManager_referenceResource(gameSession->resourceManager, RESOURCE_TYPE_VORBIS, entry.string);
    if (sound == nullptr) {
        fprintf(stderr, "Error: Couldn't load \"%s\" (sounds.json subitem %u)\n", entry.string, index);
        return nullptr;
    }
    warnIfCutShort(entry.string);
    return static_cast<const PCMAudio *>(sound);
}

void loadSounds() {
    JSONParseFailure failure = {};
    soundList = JSONParser_loadFile("sounds.json", &failure);
    if (soundList == nullptr) {
        fprintf(stderr, "Error: Couldn't parse sounds.json: %s (%zu)\n", failure.description, failure.charIndex);
        return;
    }
    if (soundList->type != JSON_TYPE_OBJECT) {
        fprintf(stderr, "Error: sounds.json malformed (expected JSON_TYPE_OBJECT, but got %d)\n", soundList->type);
        return;
    }
    resizeList(sounds, soundList->count);
    for (unsigned index = 0; index < soundList->count; index++) {
        // A failed sound still takes up its place as null, so that an index into the list remains
        // valid for this array.
        sounds[index] = loadSound(soundList->subitems[index], index);
    }
}

int callback(const void *, void *output, unsigned long frameCount, const PaStreamCallbackTimeInfo *,
             PaStreamCallbackFlags, void *) {
    AudioManager_mixSamples(static_cast<int16_t *>(output), static_cast<uint32_t>(frameCount));
    // Keeps PortAudio calling for more, even when there is nothing to play.
    return paContinue;
}

void startOutput() {
    Pa_Initialize(); // if it fails, so does the opening
    const PaStreamParameters output = {
        .device = Pa_GetDefaultOutputDevice(), .channelCount = AUDIO_CHANNEL_COUNT, .sampleFormat = paInt16};
    PaError error =
        Pa_OpenStream(&stream, nullptr, &output, AUDIO_SAMPLE_RATE, audioBufferFrames(), paNoFlag, callback, nullptr);
    if (error != paNoError) {
        fprintf(stderr, "Pa_OpenDefaultStream returned %d\n", error);
        // Later calls test for null, so the game carries on without sound.
        stream = nullptr;
        Pa_Terminate();
        return;
    }
    error = Pa_StartStream(stream);
    if (error != paNoError) {
        // The stream stays open after a failed start, so AudioManager_setSpeakerOutput can try
        // again and the shutdown still closes it.
        fprintf(stderr, "Pa_StartStream returned %d\n", error);
    }
}

// The mixer converts nothing, so music in any format but the output's is refused.
VorbisAudioStream *openMusic(const char *path) {
    VorbisAudioStream *music = VorbisAudioStream_createWithFile(path);
    if (music == nullptr || music->sampleRate != AUDIO_SAMPLE_RATE || music->channelCount != AUDIO_CHANNEL_COUNT) {
        fprintf(stderr, "Error: Couldn't load %s as ogg vorbis audio stream\n", path);
        disposeObject(music);
        return nullptr;
    }
    warnIfCutShort(path);
    return music;
}

} // namespace

void AudioManager_globalInit(GameSession *session) {
    forgetEarlierSession();
    // Must be set before loadSounds, which reaches the resource manager through it.
    gameSession = session;
    loadSounds();
    startOutput();
}

void AudioManager_globalShutdown() {
    if (stream != nullptr) {
        Pa_StopStream(stream);
        Pa_CloseStream(stream);
        Pa_Terminate();
        // Makes a repeated shutdown do nothing, and keeps Pa_Terminate paired with the
        // Pa_Initialize in startOutput.
        stream = nullptr;
    }
}

void AudioManager_setSpeakerOutput(bool on) {
    if (stream != nullptr) {
        // Stopping keeps the stream open, so switching back on needs no new device setup.
        on ? Pa_StartStream(stream) : Pa_StopStream(stream);
    }
}

void AudioManager_play(const char *name) {
    // The preference is read for each request, so a change counts from the next sound on; voices
    // already started are not touched here.
    if (soundList == nullptr || !GameSession_isEnabled(gameSession, PREFERENCE_PLAY_SOUND)) {
        return;
    }
    const ptrdiff_t index = JSONNode_subitemIndexForKey(soundList, name, SIZE_MAX);
    if (index < 0) {
        fprintf(stderr, "Warning: Request to play sound \"%s\", which wasn't specified in sounds.json\n", name);
    } else if (sounds[index] != nullptr) {
        // A sound that failed to load is passed over silently, as loadSound has already reported
        // it.
        AudioMixer_startVoice(sounds[index]);
    }
}

void AudioManager_startMusic(const char *path) {
    if (gameSession == nullptr || !GameSession_isEnabled(gameSession, PREFERENCE_PLAY_MUSIC)) {
        return;
    }
    if (musicStream != nullptr) {
        musicStream->seek(musicStream, 0, SEEK_SET);
    } else {
        // After a failure this stays null, so the next call tries to open its own path.
        musicStream = openMusic(path);
    }
    if (musicStream != nullptr) {
        AudioMixer_startMusic(musicStream);
    }
}
