/*
 * Turns sound files and JSON descriptions into clips that hold an encoded file image plus its
 * rate, channel count and length. Load finds a file and hands it to LoadFile, which reads the
 * bytes and passes them to Synthesize or FromEncoded. Those two report failure through an error
 * string, and LoadFile logs it. The readers only measure the audio; the clip keeps the encoded
 * bytes, not decoded samples.
 */
#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/audio/ClipSynthesizer.h"
#include "platform/engine/core/Engine.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "audio";

uint64_t NextClipId() {
    // The atomic counter keeps ids distinct even when clips are built on several threads; counting
    // starts at 1.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

uint32_t Le32(const std::string& b, size_t at) {
    // Each byte goes through uint8_t first, because a signed char of 0x80 or more would spread its
    // sign over the upper bits. Bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller must
    // make sure that four bytes exist from `at` on.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint64_t Le64(const std::string& b, size_t at) {
    return static_cast<uint64_t>(Le32(b, at)) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}

/// WAV: SDL decodes every WAV kind it knows (PCM, float, ADPCM, A-law, mu-law); the length comes from that.
bool ReadWav(const std::string& bytes, int& frequency, int& channels, int64_t& samples, std::string& error) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL close the stream itself, on failure too, so rw is not freed here.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return false;
    }
    // The decoded samples were needed only for their length, which SDL has already stored in
    // `length`.
    SDL_FreeWAV(buffer);
    // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 88200 decoded bytes are 22050
    // frames.
    const int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    if (wavFormat.freq <= 0 || wavFormat.channels == 0 || frameBytes <= 0) {
        error = "the WAV file has no usable format";
        return false;
    }
    frequency = wavFormat.freq;
    channels = wavFormat.channels;
    samples = length / static_cast<Uint32>(frameBytes);
    return true;
}

/// Ogg Vorbis: the rate and channels from the identification header of the first page, the length from the
/// granule position (the sample count) of the last page. The backend decodes the audio itself.
bool ReadOggVorbis(const std::string& bytes, int& frequency, int& channels, int64_t& samples,
                   std::string& error) {
    // First page: 27-byte header, segment table, then the identification packet "\x01vorbis".
    if (bytes.size() < 28 || bytes.compare(0, 4, "OggS") != 0) {
        error = "not an Ogg file";
        return false;
    }
    const size_t segments = static_cast<uint8_t>(bytes[26]);
    // The segment table has one byte per segment, so with one segment the packet starts at 28.
    // Channels are then at byte 39 and the rate at 40 to 43, which the check for packet + 16 = 44
    // bytes just covers.
    const size_t packet = 27 + segments;
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) {
        error = "the Ogg file does not hold Vorbis audio";
        return false;
    }
    channels = static_cast<uint8_t>(bytes[packet + 11]);
    frequency = static_cast<int>(Le32(bytes, packet + 12));
    // A rate too large for int turns negative in the cast and is refused here as well.
    if (channels == 0 || frequency <= 0) {
        error = "the Vorbis header has no channels or no sample rate";
        return false;
    }
    // Last page: the last "OggS" capture pattern that leaves room for a page header.
    for (size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0;; --at) {
        // The scan runs backwards from 27 bytes before the end, so the granule at bytes 6 to 13 of
        // a match is always inside the data.
        if (bytes.compare(at, 4, "OggS") == 0) {
            uint64_t granule = Le64(bytes, at + 6);
            // All bits set is Ogg's mark for a page on which no packet ends.
            if (granule == ~0ull || granule == 0) {
                error = "the last Ogg page carries no sample count";
                return false;
            }
            samples = static_cast<int64_t>(granule);
            return true;
        }
        // The index is unsigned, so the loop must stop here before --at wraps round.
        if (at == 0) break;
    }
    error = "the Ogg file has no complete page";
    return false;
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    bytes = out.str();
    return static_cast<bool>(in) || in.eof();
}

void LogFailure(const std::string& what, const std::string& cause) {
    lang::Log::Error(kCategory, "Cannot load audio clip '" + what + "': " + cause + ".");
}

}  // namespace

AudioClip::AudioClip(std::string name, Encoding encoding, int frequency, int channels, int64_t samples,
                     std::string bytes)
    : encoding_(encoding),
      frequency_(frequency),
      channels_(channels),
      samples_(samples),
      bytes_(std::move(bytes)),
      id_(NextClipId()) {
    SetName(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string bytes, std::string name, std::string& error) {
    int frequency = 0, channels = 0;
    int64_t samples = 0;
    // The content decides, not the file name: WAV data in a file named .ogg still loads as WAV.
    // Empty input also goes on to the WAV reader, which refuses it.
    if (bytes.compare(0, 4, "OggS") == 0) {
        if (!ReadOggVorbis(bytes, frequency, channels, samples, error)) return nullptr;
        return std::make_shared<AudioClip>(std::move(name), Encoding::OggVorbis, frequency, channels, samples,
                                           std::move(bytes));
    }
    if (!ReadWav(bytes, frequency, channels, samples, error)) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), Encoding::Wav, frequency, channels, samples,
                                       std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string_view json, std::string name,
                                                 std::string& error) {
    detail::SynthesizedPcm pcm;
    if (!detail::SynthesizeClip(json, pcm, error)) return nullptr;
    // The clip is mono, so the number of samples is also the number of frames.
    const auto samples = static_cast<int64_t>(pcm.samples.size());
    return std::make_shared<AudioClip>(std::move(name), Encoding::Wav, pcm.sampleRate, 1, samples,
                                       detail::MakeWavImage(pcm.samples, pcm.sampleRate, 1));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string name) {
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        LogFailure(name, "cannot read " + file);
        return nullptr;
    }
    std::string error;
    // Only the exact extension .json leads to synthesis. The name is copied, not moved, because
    // the failure message below still needs it.
    std::shared_ptr<AudioClip> clip = std::filesystem::path(file).extension() == ".json"
                                          ? Synthesize(bytes, name, error)
                                          : FromEncoded(std::move(bytes), name, error);
    if (!clip) LogFailure(name, file + ": " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    Engine* engine = Engine::Current();
    const std::filesystem::path root = engine ? engine->Settings().assetsPath : std::string("assets");
    for (const char* extension : {".wav", ".ogg", ".json"}) {
        // The extension is appended, not replaced, so a path "jump.v2" looks for "jump.v2.wav".
        std::filesystem::path file = root / (std::string(path) + extension);
        std::error_code ec;
        // The first existing file settles the result: a damaged .wav gives null even if an .ogg
        // lies beside it. With the error_code, a failed file query counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, ec)) return LoadFile(file.string(), std::string(path));
    }
    LogFailure(std::string(path), "no .wav, .ogg or .json file under " + root.string());
    return nullptr;
}

void DescribeType(lang::TypeBuilder<AudioClip>& t) {
    t.Named("Engine.AudioClip").Base<Asset>();
}

}  // namespace engine
