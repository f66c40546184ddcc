#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#if TANSY_HAVE_FFMPEG
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#endif

namespace engine {

#if TANSY_HAVE_FFMPEG
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

bool OpenStream(const std::filesystem::path& file, AVMediaType type, FormatPtr& format, CodecPtr& codec, int& stream,
                std::string* error) {
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr); rc < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + AvError(rc);
        return false;
    }
    format.reset(raw);
    if (int rc = avformat_find_stream_info(raw, nullptr); rc < 0) {
        if (error) *error = "cannot read " + file.string() + ": " + AvError(rc);
        return false;
    }
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(raw, type, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return false;
    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), raw->streams[stream]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        if (error) *error = "cannot decode " + file.string();
        return false;
    }
    return true;
}

class FfmpegDecoder : public VideoDecoder {
public:
    ~FfmpegDecoder() override {
        if (frame_) av_frame_free(&frame_);
        if (packet_) av_packet_free(&packet_);
        if (scale_) sws_freeContext(scale_);
    }

    bool Init(const std::filesystem::path& file, std::string* error) {
        if (!OpenStream(file, AVMEDIA_TYPE_VIDEO, format_, codec_, stream_, error)) {
            if (error && error->empty()) *error = file.string() + " has no video stream";
            return false;
        }
        width_ = codec_->width;
        height_ = codec_->height;
        if (width_ <= 0 || height_ <= 0) {
            if (error) *error = file.string() + " has no picture size";
            return false;
        }
        timeBase_ = av_q2d(format_->streams[stream_]->time_base);
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        DecodeSound(file);
        return frame_ && packet_;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool Ended() const override { return ended_; }
    const std::vector<uint8_t>& Rgba() const override { return rgba_; }
    const std::vector<int16_t>& Pcm() const override { return pcm_; }
    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }

    bool AdvanceTo(double seconds) override {
        bool changed = false;
        // Show every frame whose time has come, keeping the last; a frame ahead of time waits.
        while (!ended_) {
            if (!pendingValid_ && !Receive()) break;
            if (pendingTime_ > seconds && changed) break;
            if (pendingTime_ > seconds && shownAny_) break;
            Convert();
            pendingValid_ = false;
            changed = true;
            shownAny_ = true;
        }
        return changed;
    }

private:
    // The next decoded frame into frame_; false at the end of the stream.
    bool Receive() {
        while (true) {
            int rc = avcodec_receive_frame(codec_.get(), frame_);
            if (rc == 0) {
                const int64_t pts = frame_->best_effort_timestamp == AV_NOPTS_VALUE ? frame_->pts : frame_->best_effort_timestamp;
                pendingTime_ = pts == AV_NOPTS_VALUE ? lastTime_ : pts * timeBase_;
                lastTime_ = pendingTime_;
                pendingValid_ = true;
                return true;
            }
            if (rc == AVERROR_EOF) {
                ended_ = true;
                return false;
            }
            if (rc != AVERROR(EAGAIN)) {
                Log::Error("VideoDecoder: decoding stopped: {}", AvError(rc));
                ended_ = true;
                return false;
            }
            if (flushed_) {
                ended_ = true;
                return false;
            }
            // Feed the next packet of our stream, or flush at the end of the file.
            bool fed = false;
            while (!fed) {
                int read = av_read_frame(format_.get(), packet_);
                if (read < 0) {
                    avcodec_send_packet(codec_.get(), nullptr);
                    flushed_ = true;
                    fed = true;
                    break;
                }
                if (packet_->stream_index == stream_) {
                    avcodec_send_packet(codec_.get(), packet_);
                    fed = true;
                }
                av_packet_unref(packet_);
            }
        }
    }

    void Convert() {
        scale_ = sws_getCachedContext(scale_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                      width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale_) return;
        uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
        int pitch[4] = {width_ * 4, 0, 0, 0};
        sws_scale(scale_, frame_->data, frame_->linesize, 0, frame_->height, dst, pitch);
    }

    void DecodeSound(const std::filesystem::path& file) {
        FormatPtr format;
        CodecPtr codec;
        int stream = -1;
        if (!OpenStream(file, AVMEDIA_TYPE_AUDIO, format, codec, stream, nullptr)) return;
        rate_ = codec->sample_rate;
        channels_ = std::clamp(codec->ch_layout.nb_channels, 1, 2);
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels_);
        SwrContext* resample = nullptr;
        if (swr_alloc_set_opts2(&resample, &out, AV_SAMPLE_FMT_S16, rate_, &codec->ch_layout, codec->sample_fmt,
                                codec->sample_rate, 0, nullptr) < 0 || swr_init(resample) < 0) {
            swr_free(&resample);
            return;
        }
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto drain = [&] {
            while (avcodec_receive_frame(codec.get(), frame) == 0) {
                const int room = swr_get_out_samples(resample, frame->nb_samples);
                const size_t at = pcm_.size();
                pcm_.resize(at + static_cast<size_t>(room) * channels_);
                uint8_t* dst = reinterpret_cast<uint8_t*>(pcm_.data() + at);
                const int got = swr_convert(resample, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
                pcm_.resize(at + static_cast<size_t>(std::max(got, 0)) * channels_);
            }
        };
        while (av_read_frame(format.get(), packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet) == 0) drain();
            av_packet_unref(packet);
        }
        avcodec_send_packet(codec.get(), nullptr);
        drain();
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resample);
    }

    FormatPtr format_;
    CodecPtr codec_;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    double timeBase_ = 0;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scale_ = nullptr;
    std::vector<uint8_t> rgba_;
    std::vector<int16_t> pcm_;
    int rate_ = 0, channels_ = 0;
    bool ended_ = false, flushed_ = false, pendingValid_ = false, shownAny_ = false;
    double pendingTime_ = 0, lastTime_ = 0;
};

}  // namespace
#endif

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string* error) {
#if TANSY_HAVE_FFMPEG
    auto decoder = std::make_unique<FfmpegDecoder>();
    if (!decoder->Init(file, error)) return nullptr;
    return decoder;
#else
    if (error) *error = "this build plays no video (no FFmpeg): " + file.string();
    return nullptr;
#endif
}

bool VideoDecoder::Available() {
#if TANSY_HAVE_FFMPEG
    return true;
#else
    return false;
#endif
}

bool VideoPlayer::Open(const std::string& gamePath, std::string* error) {
    Stop();
    decoder_.reset();
    prepared_ = false;
    if (!Resources::IsSafePath(gamePath)) {
        if (error) *error = "not a resource path: " + gamePath;
        return false;
    }
    auto file = Resources::Resolve(gamePath, {".webm", ".mp4", ".mkv", ".ogv"});
    if (!file) {
        if (error) *error = "no video at " + gamePath;
        return false;
    }
    decoder_ = VideoDecoder::Open(*file, error);
    return decoder_ != nullptr;
}

void VideoPlayer::Prepare() {
    if (!decoder_) return;
    if (!texture_) {
        texture_ = Texture::FromPixels(decoder_->width(), decoder_->height(), decoder_->Rgba().data());
        sprite_ = Sprite::Create(texture_);
    }
    if (!decoder_->Pcm().empty() && !audio_) {
        auto* source = gameObject()->GetComponent<AudioSource>();
        if (!source) source = gameObject()->AddComponent<AudioSource>();
        source->clip = AudioClip::FromPcm("VideoSound", decoder_->sampleRate(), decoder_->channels(), decoder_->Pcm());
        audio_ = source;
    }
    preparePending_ = true;
}

void VideoPlayer::StepForward() {
    if (!decoder_) return;
    if (decoder_->AdvanceTo(time_) && texture_) texture_.SetPixels(decoder_->Rgba().data());
}

void VideoPlayer::Play() {
    if (!decoder_) return;
    playing_ = true;
    if (auto* source = audio_.Get()) {
        source->mute = muteAudio_;
        source->Play();
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    if (auto* source = audio_.Get()) source->Stop();
}

void VideoPlayer::ReleaseTexture() {
    texture_ = {};
    sprite_ = {};
}

void VideoPlayer::Update() {
    if (preparePending_) {
        preparePending_ = false;
        prepared_ = true;
        prepareCompleted();
        return;
    }
    if (!playing_ || !decoder_) return;
    time_ += Time::deltaTime;
    if (decoder_->AdvanceTo(time_) && texture_) texture_.SetPixels(decoder_->Rgba().data());
    if (decoder_->Ended()) {
        Stop();
        loopPointReached();
    }
}

void VideoPlayer::OnDestroy() {
    Stop();
    ReleaseTexture();
}

}  // namespace engine
