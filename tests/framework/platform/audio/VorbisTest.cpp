/*
 * Checks the decoding of Ogg Vorbis, both into a complete sound and through a stream that is read
 * piece by piece, with optional looping and seeking. Most tests decode a file completely once and
 * then compare what a stream delivers with slices of those bytes, so offsets are frames times the
 * size of a frame. Damaged input is made in memory from a good fixture, either by changing bytes
 * alone or by changing them and correcting the page's checksum, which decides how far the decoder
 * gets before it fails. Error messages are captured and compared together with vorbisfile's result
 * codes.
 */
#include "framework/platform/audio/VorbisAudioIO.h"
#include "framework/platform/audio/VorbisAudioStream.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/Owned.h"
#include "tests/support/TemporaryFolder.h"

#include <cstring>
#include <vector>

namespace {

const std::string FIXTURES = "tests/framework/platform/audio/fixtures/";
const std::string STEREO = FIXTURES + "stereo.ogg";
const std::string MONO = FIXTURES + "mono.ogg";
const std::string EMPTY = FIXTURES + "empty.ogg";
const std::string CHAINED = FIXTURES + "chained.ogg"; // mono.ogg, then 600 stereo frames
// At 44100 frames a second this is 2.5 seconds.
constexpr size_t STEREO_FRAMES = 110250;
// Two channels of two bytes, which makes 441000 bytes for the whole sound.
constexpr size_t STEREO_FRAME_SIZE = 4;

Owned<PCMAudio> load(const std::string &file) {
    return owned(VorbisAudioIO_loadOggVorbisData(file.data(), file.size()));
}

std::string samplesOf(const Owned<PCMAudio> &sound) {
    return {static_cast<char *>(sound->samples), sound->frameCount * sound->channelCount * sound->bytesPerSample};
}

std::string readFrom(PCMAudioStream *stream, size_t bytes, bool loop) {
    std::string samples(bytes, '\0');
    // Cut to the count that read returned, so a read that ends early shows as a shorter string.
    samples.resize(stream->read(stream, bytes, samples.data(), loop));
    return samples;
}

// The file with some bytes replaced, and the checksum of their page made right again.
std::string forged(std::string file, size_t offset, auto value) {
    // In an Ogg page header, byte 26 holds the number of segments, and a table with one byte for
    // each follows. A page with 30 segments thus has a header of 26 + 1 + 30 = 57 bytes.
    constexpr size_t SEGMENT_COUNT = 26;
    // Written in the machine's byte order, which matches Ogg's little-endian fields on a
    // little-endian machine.
    memcpy(&file[offset], &value, sizeof(value));
    // The page runs from the last "OggS" at or before the offset to the next one behind it, or to
    // the end of the file for the last page. The offset must lie beyond the first byte of its
    // page, or the second search would find the same mark and give a length of 0.
    size_t start = file.rfind("OggS", offset);
    auto length = static_cast<long>(std::min(file.find("OggS", offset), file.size()) - start);
    auto *header = reinterpret_cast<unsigned char *>(&file[start]);
    long headerLength = SEGMENT_COUNT + 1 + header[SEGMENT_COUNT];
    ogg_page page = {header, headerLength, header + headerLength, length - headerLength};
    // The header pointer leads into the string itself, so the new checksum lands in the file that
    // is returned.
    ogg_page_checksum_set(&page);
    return file;
}

#ifndef _WIN32
// Needs the oggdec program on the path. Its raw output has no header, so it can be compared byte
// for byte with the samples.
TEST(VorbisSound, EqualsTheReferenceDecodersOutput) {
    TemporaryFolder folder;
    for (const std::string &path : {STEREO, MONO}) {
        ASSERT_EQ(system(("oggdec --quiet --raw --output " + folder.path("raw") + " " + path).c_str()), 0);
        EXPECT_TRUE(samplesOf(load(contentsOf(path))) == contentsOf(folder.path("raw"))) << path;
    }
}
#endif

TEST(VorbisSound, HasTheFormatOfItsFileAsAStreamDoes) {
    struct {
        std::string path;
        std::tuple<uint32_t, uint32_t, uint32_t, size_t> format;
    } cases[] = {{STEREO, {2, 2, 44100, STEREO_FRAMES}}, {MONO, {2, 1, 8000, 1000}}, {EMPTY, {2, 1, 8000, 0}}};
    // Works for sounds and streams alike, as both carry these four fields under the same names.
    auto formatOf = [](const auto &audio) {
        return std::tuple(audio->bytesPerSample, audio->channelCount, audio->sampleRate, audio->frameCount);
    };
    for (const auto &[path, format] : cases) {
        EXPECT_EQ(formatOf(owned(VorbisAudioIO_loadOggVorbisFile(path.c_str()))), format) << path;
        EXPECT_EQ(formatOf(owned(VorbisAudioStream_createWithFile(path.c_str()))), format) << path;
    }
}

TEST(VorbisSound, CountsOnlyTheFramesThatWereDecoded) {
    std::string file = contentsOf(STEREO);
    std::string whole = samplesOf(load(file));

    size_t announcedLength = file.rfind("OggS") + 6; // the last page's granule position
    std::string boastful = forged(file, announcedLength, int64_t{10 * STEREO_FRAMES});
    // A stream takes its length from the file's announcement, here 1102500 frames, whereas the
    // sound below has to count what really came out.
    ASSERT_EQ(owned(VorbisAudioStream_createWithData(boastful.data(), boastful.size(), false))->frameCount,
              10 * STEREO_FRAMES);
    auto sound = load(boastful);
    ASSERT_LT(sound->frameCount, STEREO_FRAMES + 2048); // the last packet is no longer trimmed
    EXPECT_TRUE(samplesOf(sound).starts_with(whole));

    // Without its final 10 bytes the last page is incomplete and is dropped, so the sound ends
    // earlier but is the same up to there.
    std::string cut = samplesOf(load(file.substr(0, file.size() - 10)));
    EXPECT_GT(cut.size(), 0U);
    EXPECT_LT(cut.size(), whole.size());
    EXPECT_TRUE(whole.starts_with(cut));
}

TEST(VorbisSound, ADamagedPageFailsASoundAndCutsAReadShort) {
    std::string file = contentsOf(STEREO);
    std::string whole = samplesOf(load(file));
    // Flips one bit shortly before the last page begins, which is in the page before it. The
    // checksum is left as it was, so the decoder rejects that page and reports a hole, code -3.
    file[file.rfind("OggS") - 10] ^= 1;

    EXPECT_EQ(errorsOf([&] { EXPECT_EQ(load(file), nullptr); }), "Error: ov_read returned -3\n");

    auto stream = owned(VorbisAudioStream_createWithData(file.data(), file.size(), false));
    std::string samples;
    // Looping is on, yet the read must stop at the error and return what came before it, not start
    // over.
    EXPECT_EQ(errorsOf([&] { samples = readFrom(stream.get(), whole.size(), true); }), "Error: ov_read returned -3\n");
    EXPECT_GT(samples.size(), 0U);
    EXPECT_LT(samples.size(), whole.size());
    EXPECT_TRUE(whole.starts_with(samples));
}

TEST(VorbisSound, WhatIsNotVorbisIsRefusedWithTheDecodersCode) {
    const std::string notVorbis = "Error: ov_open_callbacks returned -132\n";
    EXPECT_EQ(errorsOf([] { EXPECT_EQ(load("RIFF"), nullptr); }), notVorbis);
    // A file that cannot be read ends in the same code as data of the wrong kind. The stream below
    // differs, because opening the file is left to ov_fopen.
    EXPECT_EQ(errorsOf([] { EXPECT_EQ(VorbisAudioIO_loadOggVorbisFile("missing.ogg"), nullptr); }), notVorbis);
    // With true the copy is handed over, and no pointer to it is kept here, so a refusal has to
    // free it too.
    EXPECT_EQ(errorsOf([] { EXPECT_EQ(VorbisAudioStream_createWithData(strdup("RIFF"), 4, true), nullptr); }),
              notVorbis);
    EXPECT_EQ(errorsOf([] { EXPECT_EQ(VorbisAudioStream_createWithFile("missing.ogg"), nullptr); }),
              "Error: ov_fopen returned -1\n");
}

TEST(VorbisStream, ReadsTheSoundAndThenEnds) {
    std::string file = contentsOf(STEREO);
    std::string whole = samplesOf(load(file));
    // The stream becomes the owner of this heap copy and frees it; the test must not.
    void *data = memcpy(malloc(file.size()), file.data(), file.size());
    auto stream = owned(VorbisAudioStream_createWithData(data, file.size(), true));

    // Asking for nothing must neither move the position nor wrap, as the next read starts at byte
    // 0.
    EXPECT_EQ(readFrom(stream.get(), 0, true), "");
    EXPECT_TRUE(readFrom(stream.get(), 1000, false) == whole.substr(0, 1000));
    // Asks for 1000 bytes more than are left and gets just the rest.
    EXPECT_TRUE(readFrom(stream.get(), whole.size(), false) == whole.substr(1000));
    EXPECT_EQ(readFrom(stream.get(), 1000, false), "");
}

TEST(VorbisStream, LoopsWithoutAGapUnlessItIsEmpty) {
    for (const std::string &path : {STEREO, MONO, EMPTY}) {
        std::string once = samplesOf(load(contentsOf(path)));
        auto stream = owned(VorbisAudioStream_createWithFile(path.c_str()));
        // The first read stops exactly at the end; the second wraps three times.
        std::string samples = readFrom(stream.get(), once.size(), true);
        // For the mono file, with 2000 bytes, this asks for 4400: a wrap at once, one after 2000
        // and one after 4000, then 400 bytes of the next round. For the empty file it asks for 400
        // bytes that can never come, and must return 0 instead of wrapping for ever.
        samples += readFrom(stream.get(), 2 * once.size() + 400, true);
        EXPECT_TRUE(samples == once + once + once + once.substr(0, 400)) << path;
    }
}

TEST(VorbisStream, SeeksFromTheStartThePositionAndTheEnd) {
    std::string whole = samplesOf(load(contentsOf(STEREO)));
    auto stream = owned(VorbisAudioStream_createWithFile(STEREO.c_str()));
    constexpr size_t READ_FRAMES = 50;
    struct {
        int32_t frame;
        int whence;
        size_t target;
    } steps[] = {{30000, SEEK_SET, 30000},
                 {-1000, SEEK_CUR, 29000 + READ_FRAMES},
                 {-100, SEEK_END, STEREO_FRAMES - 100},
                 {0, SEEK_SET, 0}};
    // The steps depend on each other. The first leaves the position at 30000 + 50, so going back
    // 1000 frames leads to 29050.
    for (auto [frame, whence, target] : steps) {
        EXPECT_EQ(stream->seek(stream.get(), frame, whence), 0);
        EXPECT_EQ(readFrom(stream.get(), READ_FRAMES * STEREO_FRAME_SIZE, false),
                  whole.substr(target * STEREO_FRAME_SIZE, READ_FRAMES * STEREO_FRAME_SIZE));
    }
    EXPECT_EQ(stream->seek(stream.get(), -1, SEEK_SET), OV_EINVAL);
    // The sum of the length and INT32_MAX does not fit into 32 bits, and must be refused as beyond
    // the end, not wrap to a valid frame.
    EXPECT_EQ(stream->seek(stream.get(), INT32_MAX, SEEK_END), OV_EINVAL);
}

TEST(VorbisStream, SeeksIntoALaterLink) {
    constexpr size_t MONO_FRAME_SIZE = 2;
    std::string whole = samplesOf(load(contentsOf(CHAINED)));
    // The stereo link takes 441000 bytes and the 1000 mono frames after it 2000. The size of a
    // frame changes between the links, so a byte offset has to be added up link by link.
    ASSERT_EQ(whole.size(), STEREO_FRAMES * STEREO_FRAME_SIZE + 1000 * MONO_FRAME_SIZE);
    auto stream = owned(VorbisAudioStream_createWithFile(CHAINED.c_str()));
    EXPECT_EQ(stream->frameCount, STEREO_FRAMES + 1000);
    const size_t expected = STEREO_FRAMES * STEREO_FRAME_SIZE + 200 * MONO_FRAME_SIZE;
    // Both lead to frame 110450: 110250 + 200 from the start, and 111250 - 800 from the end. In
    // bytes that is 441000 + 400.
    for (auto [frame, whence] : {std::pair{static_cast<int32_t>(STEREO_FRAMES) + 200, SEEK_SET}, {-800, SEEK_END}}) {
        EXPECT_EQ(stream->seek(stream.get(), frame, whence), 0);
        EXPECT_TRUE(readFrom(stream.get(), 100, false) == whole.substr(expected, 100)) << frame;
    }
}

// The forged files once made vorbisfile's own seek decode from a page whose bytes it had overwritten.
TEST(VorbisStream, RewindsToTheVeryFramesOfItsFirstOpening) {
    struct {
        std::string path;
        bool loop; // as the game reads its music, for the files that give nothing without
    } cases[] = {{"Resources/music.ogg", false},
                 {CHAINED, false},
                 {FIXTURES + "forged/forged-1.ogg", true},
                 {FIXTURES + "forged/forged-2.ogg", true},
                 {FIXTURES + "forged/forged-3.ogg", true}};
    for (const auto &[path, loop] : cases) {
        auto stream = owned(VorbisAudioStream_createWithFile(path.c_str()));
        ASSERT_NE(stream, nullptr) << path;
        // For the chained file this multiplies all frames by one frame size although its links
        // differ. With the stereo size it comes to 445000 bytes, more than the 443000 there are,
        // so the read still reaches the end.
        const size_t bytes = loop ? 8192 : stream->frameCount * stream->channelCount * stream->bytesPerSample;
        std::string first, again;
        const std::string errors = errorsOf([&] { first = readFrom(stream.get(), bytes, loop); });
        EXPECT_EQ(stream->seek(stream.get(), 0, SEEK_SET), 0) << path;
        // The second pass must fail in the same way as the first if that one failed, not merely
        // give the same bytes.
        EXPECT_EQ(errorsOf([&] { again = readFrom(stream.get(), bytes, loop); }), errors) << path;
        EXPECT_TRUE(again == first) << path;
        if (!loop) {
            EXPECT_TRUE(first == samplesOf(load(contentsOf(path)))) << path;
        }
    }
}

TEST(VorbisStream, WithDamagedCodebooksFailsHoweverOftenItIsAsked) {
    std::string file = contentsOf(STEREO);
    // The setup header starts with the byte 5 and "vorbis", and its codebooks follow.
    size_t firstCodewordLengths = file.find("\5vorbis") + 17;
    // With the checksum made right, the page is accepted and the stream opens. The damage comes to
    // light only when decoding is to begin.
    file = forged(file, firstCodewordLengths, uint8_t{0xFF});
    const std::string refused = "Error: ov_read returned -137\n";
    // Three ways to reach the damage: -1 reads without seeking, 0 rewinds first, and 100 makes the
    // seek itself decode.
    for (int firstSeek : {-1, 0, 100}) {
        auto stream = owned(VorbisAudioStream_createWithData(file.data(), file.size(), false));
        ASSERT_NE(stream, nullptr);
        auto failedRead = [&] { return errorsOf([&] { EXPECT_EQ(readFrom(stream.get(), 1000, true), ""); }); };
        if (firstSeek < 0) {
            EXPECT_EQ(failedRead(), refused);
        } else if (firstSeek == 0) {
            EXPECT_EQ(stream->seek(stream.get(), 0, SEEK_SET), 0); // a rewind opens afresh and decodes nothing
            EXPECT_EQ(failedRead(), refused);
        } else {
            EXPECT_EQ(stream->seek(stream.get(), firstSeek, SEEK_SET), OV_EBADLINK);
        }
        // The decoder is cleared, and never asked again.
        for (int whence : {SEEK_SET, SEEK_CUR, SEEK_END}) {
            EXPECT_EQ(stream->seek(stream.get(), 0, whence), OV_EINVAL) << firstSeek;
        }
        // This is OV_EINVAL, no longer the -137 of the first failure.
        EXPECT_EQ(failedRead(), "Error: ov_read returned -131\n") << firstSeek;
    }
}

TEST(VorbisCallbacks, StayWithinTheData) {
    memreadContext memory = memreadContextInit("0123456789", 10);
    struct {
        int64_t offset;
        int whence;
        int result;
        long position;
    } steps[] = {{0, SEEK_END, 0, 10}, {-10, SEEK_END, 0, 0},        {4, SEEK_SET, 0, 4},
                 {3, SEEK_CUR, 0, 7},  {11, SEEK_SET, -1, 7},        {-8, SEEK_CUR, -1, 7},
                 {0, 3, -1, 7},        {INT64_MAX, SEEK_END, -1, 7}, {INT64_MIN, SEEK_CUR, -1, 7}};
    // Each step starts from the position the last one left. The end itself, 10, is a valid
    // position but 11 is not, and a refused step leaves the position at 7. An unknown whence, and
    // offsets at the limits of 64 bits, are refused in the same way.
    for (auto [offset, whence, result, position] : steps) {
        EXPECT_EQ(VorbisAudioIO_memseekFunc(&memory, offset, whence), result) << offset;
        EXPECT_EQ(VorbisAudioIO_memtellFunc(&memory), position) << offset;
    }

    // One byte more than is asked for, and all zero, so the text stays terminated whatever part of
    // it is filled.
    char text[9] = {};
    // Seven of the ten bytes lie behind the position, so three of the eight can be had.
    EXPECT_EQ(VorbisAudioIO_memreadFunc(text, 1, 8, &memory), 3U);
    EXPECT_STREQ(text, "789");
    EXPECT_EQ(VorbisAudioIO_memreadFunc(text, 1, 8, &memory), 0U);
}

TEST(VorbisSound, CannotBeEncoded) {
    EXPECT_FALSE(VorbisAudioIO_writeOggVorbisFile());
    EXPECT_EQ(VorbisAudioIO_writeOggVorbisData(), nullptr);
}

TEST(PCMAudio, TakesOverSamplesThatItIsNotToCopy) {
    // Room for 3 frames of 4 bytes. The sound is to use this very block and free it later, so it
    // has to come from the heap.
    void *samples = calloc(3, 4);
    EXPECT_EQ(owned(PCMAudio_create(2, 2, 44100, 3, samples, false))->samples, samples);
}

} // namespace
