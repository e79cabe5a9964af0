#pragma once
// Opening a media file with libavformat the safe way: only the file protocol, the container
// format named by the caller (no probing of arbitrary formats), bounded probing and a deadline
// on every blocking call, so that a broken or huge file cannot stall the caller.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace mobi::platform {

class FfmpegInput {
 public:
  // `format` is a libavformat demuxer name ("avi", "wav", "flic").
  static std::unique_ptr<FfmpegInput> open(const std::string& nativePath, const char* format,
                                           uint32_t& error);
  ~FfmpegInput();

  AVFormatContext* context() const { return m_fmt; }
  // Arms the deadline for the blocking calls that follow.
  void allow(std::chrono::milliseconds budget);
  bool expired() const;

  // Opens a decoder for a stream; null when the codec is unknown or refuses the stream.
  AVCodecContext* openDecoder(int streamIndex);

  // Reads the next packet and sends it to the decoder when it belongs to the stream; a packet
  // the decoder refuses is skipped, since the next one may be good again. At the end of the
  // file (or on a read error) the decoder is told to drain and false comes back.
  bool feedPacket(AVCodecContext* decoder, int streamIndex, AVPacket* packet);

 private:
  FfmpegInput() = default;
  static int interrupt(void* self);
  AVFormatContext* m_fmt = nullptr;
  std::chrono::steady_clock::time_point m_deadline;
};

struct CodecContextDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

}  // namespace mobi::platform
