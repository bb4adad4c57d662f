/*
 * Encodes float channels as an Ogg Vorbis stream in memory. The headers go first, then the audio
 * in chunks, then an end mark; on the way samples become blocks, packets and finally pages, which
 * are appended to one string. An encoder serves a single stream.
 */
#include "tools/resources/sounds/VorbisEncoder.h"

#include "framework/core/utilities/ScopeGuard.h"

#include <algorithm>
#include <vorbis/vorbisenc.h>

namespace {

constexpr int SERIAL_NUMBER = 1; // usually random; fixed, so that the same audio gives the same bytes
constexpr size_t FRAMES_AT_A_TIME = 4096;

// The library states point to each other and to `format`, so `format` must outlive the encoder,
// and a copy would free the same memory twice.
class Encoder {
public:
    explicit Encoder(vorbis_info &format) {
        vorbis_analysis_init(&analysis, &format);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, SERIAL_NUMBER);
    }
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
    }

    std::string encode(const Audio &audio) {
        writeHeaders();
        for (size_t first = 0; first < audio[0].size(); first += FRAMES_AT_A_TIME) {
            // 10000 frames go in as 4096, 4096 and 1808. Every channel must be as long as the
            // first.
            int count = static_cast<int>(std::min(FRAMES_AT_A_TIME, audio[0].size() - first));
            float **buffers = vorbis_analysis_buffer(&analysis, count);
            for (size_t channel = 0; channel < audio.size(); channel++) {
                std::copy_n(&audio[channel][first], count, buffers[channel]);
            }
            writeFrames(count);
        }
        writeFrames(0); // ends the stream
        return bytes;
    }

private:
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;

    // Flushing forces out a part-filled page, while pageout waits for enough data. A page points
    // into the stream's own memory, so it is copied before the next is taken.
    void writePages(int (*takePage)(ogg_stream_state *, ogg_page *)) {
        for (ogg_page page; takePage(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    void writeHeaders() {
        vorbis_comment noComments{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &noComments, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet &header : headers) {
            ogg_stream_packetin(&stream, &header);
        }
        writePages(ogg_stream_flush); // audio must begin on a new page
    }

    void writeFrames(int count) {
        vorbis_analysis_wrote(&analysis, count);
        // A chunk may complete several blocks or none. Packets come straight from the analysis,
        // since VBR needs no bitrate management.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            writePages(ogg_stream_pageout);
        }
    }
};

} // namespace

std::optional<std::string> encodeVorbis(const Audio &audio, float quality) {
    vorbis_info format;
    vorbis_info_init(&format);
    // Runs on refusal too, and otherwise after the temporary encoder is gone.
    ScopeGuard clearer([&] { vorbis_info_clear(&format); });
    if (vorbis_encode_init_vbr(&format, std::ssize(audio), SAMPLE_RATE, quality) != 0) {
        return std::nullopt;
    }
    return Encoder(format).encode(audio);
}
