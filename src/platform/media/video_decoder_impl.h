#pragma once
// The pictures of a video or animation file through libavformat and libavcodec, addressed by
// frame number and converted to 32-bit RGB for drawing.

#include <memory>
#include <string>
#include <vector>

#include "platform/media/ffmpeg_input_impl.h"
#include "platform/media/media_window_host.h"

struct SwsContext;

namespace mobi::platform {

class VideoDecoder {
 public:
  // Null with `error` set when the file holds no picture stream we can decode.
  static std::unique_ptr<VideoDecoder> open(const std::string& nativePath, const char* format,
                                            uint32_t& error);
  ~VideoDecoder();

  int width() const { return m_width; }
  int height() const { return m_height; }
  AVRational frameRate() const { return m_rate; }  // frames per second
  int64_t frameCount() const { return m_frameCount; }
  // FLI/FLC files know their frame count and speed only in their own header.
  void setTiming(int64_t frameCount, AVRational rate);

  // The picture of frame `index` (or the last one before it that the file has); null when
  // nothing could be decoded.
  const MediaFrame* frameAt(int64_t index);
  int64_t currentIndex() const { return m_current; }
  // Whether the file has run out of pictures well before frame `index`: its header promised
  // more frames than it holds (a truncated or broken file).
  bool ranOutBefore(int64_t index) const;

 private:
  VideoDecoder() = default;
  bool reopen(uint32_t& error);
  bool seekTo(int64_t index);
  int64_t indexOf(const AVFrame* frame);
  // Decodes the next frame into `frame`; false at the end, on a hard error or out of time.
  bool decodeNext(AVFrame* frame);
  void convert(const AVFrame* frame);

  std::string m_path;
  std::string m_format;
  std::unique_ptr<FfmpegInput> m_input;
  CodecContextPtr m_codec;
  PacketPtr m_packet;
  FramePtr m_decoded;  // the frame of m_current, not yet converted when m_dirty
  FramePtr m_ahead;    // a frame decoded past the one asked for, kept for the next call
  bool m_haveAhead = false;
  int64_t m_aheadIndex = -1;
  SwsContext* m_sws = nullptr;
  int m_stream = -1;
  int m_width = 0;
  int m_height = 0;
  AVRational m_rate{15, 1};
  int64_t m_frameCount = 0;
  int64_t m_current = -1;
  int64_t m_counter = 0;  // frames decoded since the start, for files without timestamps
  bool m_eof = false;
  bool m_drained = false;  // the decoder has given its last picture
  bool m_dirty = false;
  std::vector<uint8_t> m_rgb;
  MediaFrame m_picture;
};

}  // namespace mobi::platform
