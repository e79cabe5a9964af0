/*
 * Decodes the best audio stream of a media file into interleaved 16-bit stereo at the mixer's
 * rate. A read drains m_buffer and, once that is empty, has one more piece decoded, which feeds
 * packets to the codec until a frame comes out and resamples it into the buffer. A seek resets the
 * buffer, the end flags, the codec and the resampler together, and leaves a target time from which
 * the next decoded frame works out how much sound to drop.
 */
#include "platform/media/audio_decoder_impl.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/media/media_errors.h"

namespace mobi::platform {

namespace {
// Work done for one read is bounded, so that a file full of packets of other streams or of
// garbage cannot hold the sound output or the caller.
constexpr int kPacketsPerPiece = 64;
constexpr std::chrono::milliseconds kReadBudget{200};
}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& nativePath, const char* format,
                                                 uint32_t& error) {
  std::unique_ptr<AudioDecoder> d(new AudioDecoder);
  d->m_input = FfmpegInput::open(nativePath, format, error);
  if (!d->m_input) return nullptr;
  AVFormatContext* fmt = d->m_input->context();
  // Set ahead of the checks, so that each plain failure return below reports an invalid file.
  error = kMediaInvalidFile;
  d->m_stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (d->m_stream < 0) return nullptr;
  for (unsigned i = 0; i < fmt->nb_streams; ++i)
    if (int(i) != d->m_stream) fmt->streams[i]->discard = AVDISCARD_ALL;
  AVStream* st = fmt->streams[d->m_stream];
  if (st->codecpar->sample_rate <= 0 || st->codecpar->ch_layout.nb_channels <= 0 ||
      st->codecpar->ch_layout.nb_channels > 16)
    return nullptr;
  d->m_codec.reset(d->m_input->openDecoder(d->m_stream));
  if (!d->m_codec) return nullptr;
  d->m_frame.reset(av_frame_alloc());
  d->m_packet.reset(av_packet_alloc());
  if (!d->m_frame || !d->m_packet) {
    error = kMediaOutOfMemory;
    return nullptr;
  }
  // The stream's own length comes first, in its time base: 441000 ticks of 1/44100 s give 10000
  // ms. The container's length is in microseconds, hence the division by 1000.
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    d->m_durationMs = av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
  } else if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0) {
    d->m_durationMs = fmt->duration / 1000;
  }
  error = kMediaOk;
  return d;
}

AudioDecoder::~AudioDecoder() { swr_free(&m_swr); }

void AudioDecoder::convert(const AVFrame* frame) {
  if (frame->nb_samples <= 0 || frame->sample_rate <= 0) return;
  // The resampler is made from the first frame after opening or a seek. If setup fails it is freed
  // and null again, so the next frame tries anew.
  if (!m_swr) {
    AVChannelLayout in;
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels <= 0) {
      av_channel_layout_default(&in, std::max(1, m_codec->ch_layout.nb_channels));
    } else if (av_channel_layout_copy(&in, &frame->ch_layout) < 0) {
      return;
    }
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    int rc = swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, kMixRate, &in,
                                 AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    if (rc < 0 || swr_init(m_swr) < 0) {
      swr_free(&m_swr);
      return;
    }
  }
  // This is an upper bound that includes samples the resampler still holds. The buffer grows by it
  // and is then cut to what was really converted; an error counts as 0 and restores the old size.
  int room = swr_get_out_samples(m_swr, frame->nb_samples);
  if (room <= 0) return;
  size_t old = m_buffer.size();
  m_buffer.resize(old + size_t(room) * kMixChannels);
  uint8_t* out = reinterpret_cast<uint8_t*>(m_buffer.data() + old);
  int got = swr_convert(m_swr, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                        frame->nb_samples);
  m_buffer.resize(old + size_t(std::max(got, 0)) * kMixChannels);
}

bool AudioDecoder::decodeMore() {
  m_input->allow(kReadBudget);
  for (int packets = 0; packets < kPacketsPerPiece && !m_input->expired();) {
    int rc = avcodec_receive_frame(m_codec.get(), m_frame.get());
    if (rc == 0) {
      // A seek lands at or before its target, so the first frame tells how much to drop. For
      // target 1000 ms and a frame at 960 ms that is 40 * kMixRate / 1000 frames, 1764 at a rate
      // of 44100. A frame without a timestamp drops nothing.
      if (m_seekTargetMs >= 0) {
        int64_t ts = m_frame->best_effort_timestamp;
        if (ts != AV_NOPTS_VALUE) {
          AVStream* st = m_input->context()->streams[m_stream];
          int64_t frameMs = av_rescale_q(ts, st->time_base, AVRational{1, 1000});
          if (m_seekTargetMs > frameMs) m_skipFrames = (m_seekTargetMs - frameMs) * kMixRate / 1000;
        }
        m_seekTargetMs = -1;
      }
      convert(m_frame.get());
      av_frame_unref(m_frame.get());
      return true;
    }
    if (rc == AVERROR_EOF) {
      // The resampler still holds a tail of delayed samples when the codec has ended; a null input
      // draws it out, once per playthrough.
      if (m_swr && !m_flushed) {
        m_flushed = true;
        int room = swr_get_out_samples(m_swr, 0);
        if (room > 0) {
          size_t old = m_buffer.size();
          m_buffer.resize(old + size_t(room) * kMixChannels);
          uint8_t* out = reinterpret_cast<uint8_t*>(m_buffer.data() + old);
          int got = swr_convert(m_swr, &out, room, nullptr, 0);
          m_buffer.resize(old + size_t(std::max(got, 0)) * kMixChannels);
          return got > 0;
        }
      }
      return false;
    }
    if (rc != AVERROR(EAGAIN)) return false;
    if (m_eof) return false;
    ++packets;
    // The end of input does not leave the loop at once: the next receive can still yield a frame
    // or report the codec's end, which triggers the flush above.
    if (!m_input->feedPacket(m_codec.get(), m_stream, m_packet.get())) m_eof = true;
  }
  // Out of budget: deliver what there is; the caller pads with silence and asks again.
  return !m_buffer.empty() && m_readPos < m_buffer.size();
}

int AudioDecoder::read(int16_t* out, int frames) {
  int done = 0;
  for (int rounds = 0; done < frames && rounds < 1024; ++rounds) {
    size_t available = (m_buffer.size() - m_readPos) / kMixChannels;
    // The drop may span several pieces: with 1764 to skip and 1000 available, 764 are left for the
    // next piece.
    if (available > 0 && m_skipFrames > 0) {
      size_t drop = std::min<size_t>(available, size_t(m_skipFrames));
      m_readPos += drop * kMixChannels;
      m_skipFrames -= int64_t(drop);
      continue;
    }
    if (available == 0) {
      m_buffer.clear();
      m_readPos = 0;
      // Nothing more for now, at the end or out of budget, so the caller gets fewer frames than it
      // asked for.
      if (!decodeMore()) break;
      continue;
    }
    size_t n = std::min<size_t>(available, size_t(frames - done));
    std::memcpy(out + size_t(done) * kMixChannels, m_buffer.data() + m_readPos,
                n * kMixChannels * sizeof(int16_t));
    m_readPos += n * kMixChannels;
    done += int(n);
  }
  return done;
}

void AudioDecoder::seekMs(int64_t ms) {
  m_buffer.clear();
  m_readPos = 0;
  m_skipFrames = 0;
  m_eof = false;
  m_flushed = false;
  AVStream* st = m_input->context()->streams[m_stream];
  int64_t ts = av_rescale_q(std::max<int64_t>(ms, 0), AVRational{1, 1000}, st->time_base);
  m_input->allow(kReadBudget);
  av_seek_frame(m_input->context(), m_stream, ts, AVSEEK_FLAG_BACKWARD);
  // A codec that has reached its end takes no packets until it is flushed, and frames from the old
  // position must not come out after the seek.
  avcodec_flush_buffers(m_codec.get());
  // Drops the samples held from before the seek; convert makes a new resampler.
  if (m_swr) swr_free(&m_swr);
  m_seekTargetMs = ms;
}

}  // namespace mobi::platform
