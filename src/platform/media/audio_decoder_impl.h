#pragma once
// The sound of a file through libavformat and libavcodec (PCM, ADPCM and whatever else the
// container holds), converted to the mixer's format with libswresample.

#include <memory>
#include <string>
#include <vector>

#include "platform/media/audio_source.h"
#include "platform/media/ffmpeg_input_impl.h"

struct SwrContext;

namespace mobi::platform {

class AudioDecoder : public AudioSource {
 public:
  // Null with `error` set when the file holds no sound we can decode.
  static std::unique_ptr<AudioDecoder> open(const std::string& nativePath, const char* format,
                                            uint32_t& error);
  ~AudioDecoder() override;

  int64_t durationMs() const { return m_durationMs; }
  int read(int16_t* out, int frames) override;
  void seekMs(int64_t ms) override;

 private:
  AudioDecoder() = default;
  // Decodes one more piece into m_buffer; false at the end or on a hard error.
  bool decodeMore();
  void convert(const AVFrame* frame);

  std::unique_ptr<FfmpegInput> m_input;
  CodecContextPtr m_codec;
  FramePtr m_frame;
  PacketPtr m_packet;
  SwrContext* m_swr = nullptr;
  int m_stream = -1;
  int64_t m_durationMs = 0;
  std::vector<int16_t> m_buffer;  // converted frames not yet read
  size_t m_readPos = 0;           // in samples
  int64_t m_skipFrames = 0;       // frames to drop after a seek
  int64_t m_seekTargetMs = -1;    // set until the first frame after a seek arrives
  bool m_eof = false;
  bool m_flushed = false;
};

}  // namespace mobi::platform
