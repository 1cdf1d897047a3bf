/*
 * Encodes float samples into an Ogg Vorbis file held in memory. The samples go into the Vorbis
 * analysis state in small portions and come back as blocks and then packets, which the Ogg stream
 * gathers into pages that AppendOggPage copies to the result. The three header packets must go in
 * before the first audio packet.
 */
#include "tools/content/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace Tonvale::Tools {

namespace {

// The page's bytes belong to the Ogg stream and may change with its next call, so they are copied
// at once.
void AppendOggPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(std::span<const float> interleaved, int32_t channels, int32_t rate, float quality,
                                     const std::vector<std::pair<std::string, std::string>>& comments) {
    vorbis_info info;
    vorbis_info_init(&info);
    // The channel check comes first, so the division into frames below cannot divide by zero.
    if (channels <= 0 || vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::invalid_argument("the Vorbis encoder refuses these channels, rate or quality");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const auto& [tag, value] : comments) vorbis_comment_add_tag(&comment, tag.c_str(), value.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The headers stand on pages of their own, before any audio.
    while (ogg_stream_flush(&stream, &page) != 0) AppendOggPage(out, page);

    // An incomplete last frame is left out: 7 samples in 2 channels make 3 frames.
    const int64_t frames = static_cast<int64_t>(interleaved.size()) / channels;
    int64_t done = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        // The count reaches 0 once all frames are handed over, or at once for empty input. The
        // zero-length write then makes the encoder mark its last packet, and the page with that
        // mark ends the loop.
        const int64_t count = std::min<int64_t>(1024, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (int64_t i = 0; i < count; ++i)
                for (int32_t c = 0; c < channels; ++c) buffer[c][i] = interleaved[(done + i) * channels + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the samples
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (!endOfStream && ogg_stream_pageout(&stream, &page) != 0) {
                    AppendOggPage(out, page);
                    if (ogg_page_eos(&page)) endOfStream = true;
                }
            }
        }
    }
    // The states are released in reverse order of their setup, the info last because the analysis
    // state points to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace Tonvale::Tools
