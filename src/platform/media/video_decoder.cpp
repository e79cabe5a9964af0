/*
 * Serves the pictures of a video by frame number, decoding forward as far as needed and converting
 * only the frame it stops at. frameAt chooses between the picture it already has, decoding on and
 * seekTo, which falls back to reopening the file. A frame passes from m_ahead to m_decoded and
 * then, through convert, into m_rgb; m_dirty says that m_decoded is newer than m_picture. The
 * numbering rests on m_rate, by which indexOf turns timestamps into frame numbers and seekTo does
 * the reverse. A returned picture points into m_rgb and holds only until the next conversion.
 */
#include "platform/media/video_decoder_impl.h"

#include <algorithm>

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "platform/media/media_errors.h"

namespace mobi::platform {

namespace {
// Checked against the header and again for each decoded frame; it bounds the RGB buffer to 4096 *
// 4096 * 4 bytes, or 64 MiB.
constexpr int kMaxDimension = 4096;
// Decoding toward a frame stops after this long; the picture shown is then the last one reached.
constexpr std::chrono::milliseconds kDecodeBudget{150};
// Per call of decodeNext, for streams whose packets yield no picture.
constexpr int kMaxPackets = 512;
// Farther than this ahead, seeking to a key frame is cheaper than decoding every frame between.
constexpr int64_t kDecodeAheadLimit = 48;
// A frame count beyond this (over a week at 15 frames a second) comes from a broken header.
constexpr int64_t kMaxFrames = 10'000'000;
}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& nativePath, const char* format,
                                                 uint32_t& error) {
  std::unique_ptr<VideoDecoder> d(new VideoDecoder);
  d->m_path = nativePath;
  d->m_format = format;
  if (!d->reopen(error)) {
    // reopen can fail without a code of its own, for example when there is no video stream.
    if (error == kMediaOk) error = kMediaInvalidFile;
    return nullptr;
  }
  AVStream* st = d->m_input->context()->streams[d->m_stream];
  d->m_width = st->codecpar->width;
  d->m_height = st->codecpar->height;
  // The average rate is preferred, then the stream's base rate, then the inverse of its time base.
  // If the result is unusable or outside 0.01 to 1000 frames a second, 15 is assumed.
  AVRational rate = st->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = st->r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = av_inv_q(st->time_base);
  if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 1000 || av_q2d(rate) < 0.01)
    rate = AVRational{15, 1};
  av_reduce(&rate.num, &rate.den, rate.num, rate.den, 1 << 20);
  d->m_rate = rate;
  // The container's own count wins. Otherwise the duration of the stream, or else of the file, is
  // divided by the length of a frame: 10 seconds at 15 frames a second give 150. With none of
  // these the count stays 0.
  if (st->nb_frames > 0) {
    d->m_frameCount = st->nb_frames;
  } else if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    d->m_frameCount = av_rescale_q(st->duration, st->time_base, av_inv_q(rate));
  } else if (d->m_input->context()->duration > 0) {
    d->m_frameCount = av_rescale_q(d->m_input->context()->duration, AV_TIME_BASE_Q, av_inv_q(rate));
  }
  d->m_frameCount = std::clamp<int64_t>(d->m_frameCount, 0, kMaxFrames);
  error = kMediaOk;
  return d;
}

// Serves both the first opening and the rewind in seekTo. It resets the decoding position but
// leaves m_picture alone, so the last picture can still be shown if decoding then fails.
bool VideoDecoder::reopen(uint32_t& error) {
  m_codec.reset();
  m_input.reset();
  error = kMediaOk;
  m_input = FfmpegInput::open(m_path, m_format.c_str(), error);
  if (!m_input) return false;
  AVFormatContext* fmt = m_input->context();
  m_stream = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (m_stream < 0) return false;
  // Lets the demuxer drop the packets of the other streams.
  for (unsigned i = 0; i < fmt->nb_streams; ++i)
    if (int(i) != m_stream) fmt->streams[i]->discard = AVDISCARD_ALL;
  AVCodecParameters* par = fmt->streams[m_stream]->codecpar;
  if (par->width <= 0 || par->height <= 0 || par->width > kMaxDimension ||
      par->height > kMaxDimension)
    return false;
  m_codec.reset(m_input->openDecoder(m_stream));
  if (!m_codec) return false;
  if (!m_packet) m_packet.reset(av_packet_alloc());
  if (!m_decoded) m_decoded.reset(av_frame_alloc());
  if (!m_ahead) m_ahead.reset(av_frame_alloc());
  if (!m_packet || !m_decoded || !m_ahead) return false;
  // m_current -1 with m_counter 0 means the start of the file; after a seek m_counter is -1
  // instead, and frameAt tells the two apart.
  m_current = -1;
  m_counter = 0;
  m_eof = false;
  m_drained = false;
  m_haveAhead = false;
  return true;
}

VideoDecoder::~VideoDecoder() { sws_freeContext(m_sws); }

// Changing the rate after frames have been decoded would leave m_current counted on the old scale.
// An invalid rate keeps the previous one.
void VideoDecoder::setTiming(int64_t frameCount, AVRational rate) {
  m_frameCount = std::clamp<int64_t>(frameCount, 0, kMaxFrames);
  if (rate.num > 0 && rate.den > 0) {
    av_reduce(&rate.num, &rate.den, rate.num, rate.den, 1 << 20);
    m_rate = rate;
  }
}

// At 15 frames a second a timestamp of 133 ms is 1.995 frames and becomes 2, where cutting off
// would give 1. The stream's start time is taken off so that numbering begins at 0.
int64_t VideoDecoder::indexOf(const AVFrame* frame) {
  int64_t ts = frame->best_effort_timestamp;
  if (ts == AV_NOPTS_VALUE) return m_counter;  // -1 after a seek: the caller counts on
  AVStream* st = m_input->context()->streams[m_stream];
  if (st->start_time != AV_NOPTS_VALUE) ts -= st->start_time;
  // Round to the nearest frame: timestamps in milliseconds do not fall on frame boundaries.
  return av_rescale_q_rnd(ts, st->time_base, av_inv_q(m_rate), AV_ROUND_NEAR_INF);
}

bool VideoDecoder::decodeNext(AVFrame* frame) {
  for (int packets = 0; packets < kMaxPackets && !m_input->expired();) {
    int rc = avcodec_receive_frame(m_codec.get(), frame);
    if (rc == 0) {
      // The size can change in mid-stream, so the check of the header in reopen is not enough.
      if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxDimension ||
          frame->height > kMaxDimension) {
        av_frame_unref(frame);
        continue;
      }
      return true;
    }
    // Only this sets m_drained; running out of time or packets does not, so ranOutBefore does not
    // mistake slow decoding for the end of the file.
    if (rc == AVERROR_EOF) m_drained = true;
    if (rc != AVERROR(EAGAIN) || m_eof) return false;
    ++packets;
    // A failed feed does not end the loop at once: the decoder may still hold delayed pictures,
    // and the next round asks for them.
    if (!m_input->feedPacket(m_codec.get(), m_stream, m_packet.get())) m_eof = true;
  }
  return false;
}

bool VideoDecoder::seekTo(int64_t index) {
  AVStream* st = m_input->context()->streams[m_stream];
  int64_t ts = av_rescale_q(index, av_inv_q(m_rate), st->time_base);
  if (st->start_time != AV_NOPTS_VALUE) ts += st->start_time;
  m_input->allow(kDecodeBudget);
  // The backward flag looks for a key frame at or before the target, from which frameAt decodes
  // forward. Frame 0 goes straight to reopening, which makes the numbering certain again.
  if (index > 0 && av_seek_frame(m_input->context(), m_stream, ts, AVSEEK_FLAG_BACKWARD) >= 0) {
    // The decoder still holds reference pictures and delayed output from the old position, which
    // must not mix with the new one.
    avcodec_flush_buffers(m_codec.get());
    m_current = -1;
    m_eof = false;
    m_drained = false;
    m_haveAhead = false;
    m_counter = -1;  // unknown until timestamps tell
    return true;
  }
  // No index to seek by (FLI/FLC): start again and decode forward.
  uint32_t error = kMediaOk;
  return reopen(error);
}

const MediaFrame* VideoDecoder::frameAt(int64_t index) {
  if (!m_input || !m_codec) return nullptr;
  index = std::max<int64_t>(index, 0);
  if (index == m_current && !m_dirty) return m_picture.pixels ? &m_picture : nullptr;
  // Seeks when the frame lies behind, when it is too far ahead, or when an earlier seek has given
  // no picture yet. From frame 10, frame 58 is reached by decoding and frame 59 by seeking.
  if (index < m_current || (m_current >= 0 && index > m_current + kDecodeAheadLimit) ||
      (m_current < 0 && m_counter < 0)) {
    if (!seekTo(index)) return nullptr;
  } else if (m_current < 0 && index > kDecodeAheadLimit && m_counter == 0) {
    if (!seekTo(index)) return nullptr;
  }
  // Set here again because a reopen in seekTo leaves a new m_input.
  m_input->allow(kDecodeBudget);
  while (m_current < index) {
    if (!m_haveAhead) {
      if (!decodeNext(m_ahead.get())) break;
      m_haveAhead = true;
      m_aheadIndex = indexOf(m_ahead.get());
      if (m_aheadIndex < 0) m_aheadIndex = m_current + 1;
      m_counter = m_aheadIndex + 1;
    }
    // A frame past the one asked for waits for a later call, unless there is nothing to show.
    if (m_aheadIndex > index && m_current >= 0) break;
    // The old frame must be released before the move, which hands over the buffers without copying
    // pixels and leaves m_ahead empty for reuse.
    av_frame_unref(m_decoded.get());
    av_frame_move_ref(m_decoded.get(), m_ahead.get());
    m_haveAhead = false;
    // The number rises by at least one per frame even when timestamps repeat or run backwards: a
    // second frame 7 becomes 8. This keeps the loop moving toward index.
    m_current = std::max(m_aheadIndex, m_current + 1);
    m_dirty = true;
  }
  // Frames merely passed on the way are never converted. If nothing new was decoded, the earlier
  // picture is returned.
  if (m_dirty) convert(m_decoded.get());
  return m_picture.pixels ? &m_picture : nullptr;
}

bool VideoDecoder::ranOutBefore(int64_t index) const {
  // A second of grace: a file may end in a run of empty (repeated) frames that decode to
  // nothing but still take their time.
  int64_t grace = std::max<int64_t>(1, m_rate.num / std::max(m_rate.den, 1));
  // At 15 frames a second with the last picture at 100, this is true from frame 116 on.
  return m_drained && m_current >= 0 && index > m_current + grace;
}

void VideoDecoder::convert(const AVFrame* frame) {
  // Cleared first, so a frame that cannot be converted is not tried again and the previous picture
  // stays.
  m_dirty = false;
  if (!frame || frame->width <= 0 || !frame->data[0]) return;
  // The context is reused while size and format stay the same. Source and target have equal size,
  // so the cheap point method loses nothing to scaling.
  m_sws = sws_getCachedContext(m_sws, frame->width, frame->height, AVPixelFormat(frame->format),
                               frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr,
                               nullptr, nullptr);
  if (!m_sws) return;
  int stride = frame->width * 4;
  // A resize may move the buffer, which is why m_picture is built anew below.
  m_rgb.resize(size_t(stride) * size_t(frame->height));
  uint8_t* dst[4] = {m_rgb.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {stride, 0, 0, 0};
  sws_scale(m_sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
  m_picture = MediaFrame{frame->width, frame->height, stride, m_rgb.data()};
}

}  // namespace mobi::platform
