/*
 * Opens a media file through libavformat, opens decoders for its streams and feeds them packets. A
 * caller gets an instance from open(), picks a stream for openDecoder(), then calls feedPacket()
 * repeatedly. All blocking reads share m_deadline, which libavformat checks through interrupt().
 * The budget set while opening keeps running afterwards, so allow() has to be called again before
 * later reads.
 */
#include "platform/media/ffmpeg_input_impl.h"

#include <filesystem>
#include <system_error>

#include "platform/media/media_errors.h"

namespace mobi::platform {

namespace {
// Opening reads headers and indexes; a file that needs longer than this is treated as broken.
constexpr std::chrono::milliseconds kOpenBudget{1500};
}  // namespace

int FfmpegInput::interrupt(void* self) {
  // A nonzero result makes libavformat abandon the blocking operation, which then fails with an
  // error.
  return static_cast<FfmpegInput*>(self)->expired() ? 1 : 0;
}

bool FfmpegInput::expired() const { return std::chrono::steady_clock::now() > m_deadline; }

void FfmpegInput::allow(std::chrono::milliseconds budget) {
  m_deadline = std::chrono::steady_clock::now() + budget;
}

std::unique_ptr<FfmpegInput> FfmpegInput::open(const std::string& nativePath, const char* format,
                                               uint32_t& error) {
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)quiet;
  // Set in advance, so each early return below reports an invalid file unless it names another
  // cause.
  error = kMediaInvalidFile;
  const AVInputFormat* input = av_find_input_format(format);
  if (!input) {
    error = kMediaCannotLoadDriver;
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(nativePath, ec);
  if (ec) return nullptr;
  // The "file:" prefix keeps a name such as "concat:..." or "http:..." a plain file name.
  std::string url = "file:" + absolute.string();

  std::unique_ptr<FfmpegInput> in(new FfmpegInput);
  in->m_fmt = avformat_alloc_context();
  if (!in->m_fmt) {
    error = kMediaOutOfMemory;
    return nullptr;
  }
  in->m_fmt->interrupt_callback.callback = &FfmpegInput::interrupt;
  // A raw pointer to this object; it stays valid because the instance lives on the heap and closes
  // the context in its own destructor.
  in->m_fmt->interrupt_callback.opaque = in.get();
  in->allow(kOpenBudget);
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "probesize", "1000000", 0);
  av_dict_set(&options, "analyzeduration", "2000000", 0);
  int rc = avformat_open_input(&in->m_fmt, url.c_str(), input, &options);
  // Entries the demuxer did not use are left in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&options);
  if (rc < 0) {
    in->m_fmt = nullptr;  // freed by avformat_open_input
    return nullptr;
  }
  if (avformat_find_stream_info(in->m_fmt, nullptr) < 0) return nullptr;
  error = kMediaOk;
  return in;
}

FfmpegInput::~FfmpegInput() {
  if (m_fmt) avformat_close_input(&m_fmt);
}

bool FfmpegInput::feedPacket(AVCodecContext* decoder, int streamIndex, AVPacket* packet) {
  if (av_read_frame(m_fmt, packet) < 0) {
    // A null packet starts draining: the decoder then hands out the frames it still holds.
    avcodec_send_packet(decoder, nullptr);
    return false;
  }
  if (packet->stream_index == streamIndex) avcodec_send_packet(decoder, packet);
  // The decoder keeps its own reference to the data, so the caller's packet can be emptied and
  // used again. True only means that a packet was read, perhaps one of another stream.
  av_packet_unref(packet);
  return true;
}

AVCodecContext* FfmpegInput::openDecoder(int streamIndex) {
  // A failed stream search that yields -1 ends here as null.
  if (streamIndex < 0 || streamIndex >= int(m_fmt->nb_streams)) return nullptr;
  AVStream* st = m_fmt->streams[streamIndex];
  const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  if (!ctx) return nullptr;
  if (avcodec_parameters_to_context(ctx, st->codecpar) < 0) {
    avcodec_free_context(&ctx);
    return nullptr;
  }
  ctx->thread_count = 1;
  // Tells the decoder the unit of the packet timestamps. The caller owns the context returned
  // below.
  ctx->pkt_timebase = st->time_base;
  if (avcodec_open2(ctx, codec, nullptr) < 0) {
    avcodec_free_context(&ctx);
    return nullptr;
  }
  return ctx;
}

}  // namespace mobi::platform
