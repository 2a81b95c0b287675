/*
 * Tests how audio clips are made and played: synthesised from a JSON description, read from WAV or
 * Ogg bytes, loaded by path directly or through engine::Resources, and sent to SDL_mixer. Small
 * helpers build the files byte by byte, so the expected rate, channel count and length follow from
 * their arguments. Synthesised clips are judged by reading samples back out of their encoded WAV
 * bytes. Bad input must give a null clip and a reason, returned as a string by the in-memory
 * functions and logged by the path loaders. The load tests write into a temporary assets folder
 * that the engine fixture is pointed at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RecordingAudioBackend.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/audio/sdl/SdlAudioBackend.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/AssetsFolder.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace {

// EXPECT_TRUE records a failure without stopping, so a description that does not synthesise still
// hands null to the caller.
std::shared_ptr<engine::AudioClip> Synth(const std::string& json) {
    std::string error;
    auto clip = engine::AudioClip::Synthesize(json, "synth", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

/// Sample `i` of a synthesised clip (mono 16-bit, after the 44-byte WAV header).
int Sample(const engine::AudioClip& clip, int64_t i) {
    const std::string& b = clip.EncodedBytes();
    // Two bytes per sample: sample 10 starts at byte 64. The index must be below Samples(), as
    // nothing checks it here.
    auto at = static_cast<size_t>(44 + 2 * i);
    // Bytes are stored low first. Going through uint8_t stops a low byte of 0x80 or more from
    // spreading its sign over the high byte, and the final cast brings the sample's own sign back:
    // 0x01, 0x80 becomes 0x8001, which is -32767.
    return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Gives the largest absolute sample in the half-open range from..to, so neighbouring ranges do not
// overlap. An empty range gives 0. Samples are widened to int, so the absolute value of -32768
// fits.
int Peak(const engine::AudioClip& clip, int64_t from, int64_t to) {
    int peak = 0;
    for (int64_t i = from; i < to; ++i) peak = std::max(peak, std::abs(Sample(clip, i)));
    return peak;
}

TEST(SynthesizedClip, LengthRateAndChannelsComeFromTheDescription) {
    // The first case leaves out sampleRate, which pins the default at 22050.
    const std::vector<std::tuple<const char*, float, int>> cases = {
        {R"({"duration":0.5,"layers":[{"kind":"tone"}]})", 0.5f, 22050},
        {R"({"duration":2,"sampleRate":8000,"layers":[{"kind":"noise"}]})", 2.0f, 8000},
        {R"({"duration":0.01,"sampleRate":48000,"layers":[{"kind":"tone","wave":"saw"}]})", 0.01f, 48000},
    };
    for (const auto& [json, length, rate] : cases) {
        SCOPED_TRACE(json);
        auto clip = Synth(json);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), length, 1e-6f);
        EXPECT_EQ(clip->Frequency(), rate);
        EXPECT_EQ(clip->Channels(), 1);
        // Rounded because lengths such as 0.01 are not exact in binary; 0.01 s at 48000 must be
        // 480 samples, not 479.
        EXPECT_EQ(clip->Samples(), std::llround(length * rate));
        // Mono 16-bit data after a 44-byte header: 0.5 s at 22050 is 11025 samples, so 22094
        // bytes.
        EXPECT_EQ(clip->EncodedBytes().size(), 44u + 2u * static_cast<size_t>(clip->Samples()));
        EXPECT_EQ(Synth(json)->EncodedBytes(), clip->EncodedBytes()) << "the same description renders alike";
    }
}

TEST(SynthesizedClip, LevelsFollowVolumesEnvelopesAndPlacement) {
    const int full = 32767;
    // A square wave sits at its level on every sample, so levels can be read straight off the samples.
    auto half = Synth(
        R"({"duration":0.2,"sampleRate":10000,"layers":[{"kind":"tone","wave":"square","volume":0.5}]})");
    // Half of 32767 is 16383.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(Peak(*half, 0, 2000), full / 2, 1);
    EXPECT_NEAR(std::abs(Sample(*half, 1234)), full / 2, 1);

    // The clip's volume multiplies the layer's: 0.5 * 0.5 leaves a quarter of full scale, about
    // 8191.
    auto master = Synth(
        R"({"duration":0.2,"sampleRate":10000,"volume":0.5,"layers":[{"kind":"tone","wave":"square","volume":0.5}]})");
    EXPECT_NEAR(Peak(*master, 0, 2000), full / 4, 1);

    // Two equal full-scale waves add up to 65534, which would wrap to -2 in 16 bits; clipping must
    // hold it at 32767.
    auto clipped = Synth(R"({"duration":0.1,"sampleRate":10000,"layers":[
        {"kind":"tone","wave":"square","frequency":100},{"kind":"tone","wave":"square","frequency":100}]})");
    EXPECT_EQ(Peak(*clipped, 0, 1000), full) << "the sum is clipped at full scale, not wrapped";
    // At 100 Hz and 10000 samples a second one period is 100 samples, so sample 10 lies in the
    // first, positive half of the wave. This catches a sum that changed sign, which Peak cannot
    // see.
    EXPECT_GT(Sample(*clipped, 10), 0);

    // With 10000 samples in the clip, the attack covers samples 0 to 999, the decay 1000 to 1999
    // down to half level, the sustain runs up to 8000 and the release takes the last 2000.
    auto shaped =
        Synth(R"({"duration":1,"sampleRate":10000,"layers":[{"kind":"tone","wave":"square","frequency":100,
        "envelope":{"attack":0.1,"decay":0.1,"sustain":0.5,"release":0.2}}]})");
    EXPECT_EQ(Sample(*shaped, 0), 0) << "the attack starts from silence";
    // The attack climbs about 33 per sample (32767 / 1000), so a tolerance of 40 forgives being
    // one sample off. The decay and release are less steep, and the flat sustain is held to 1.
    EXPECT_NEAR(std::abs(Sample(*shaped, 500)), full / 2, 40);       // half way up the attack
    EXPECT_NEAR(std::abs(Sample(*shaped, 1500)), full * 3 / 4, 40);  // half way down the decay
    EXPECT_NEAR(std::abs(Sample(*shaped, 5000)), full / 2, 1);       // sustain
    EXPECT_NEAR(std::abs(Sample(*shaped, 9000)), full / 4, 40);      // half way through the release
    // The last sample is one release step short of silence, about 16383 / 2000 = 8, so it need not
    // be exactly 0.
    EXPECT_LT(std::abs(Sample(*shaped, 9999)), 20);

    // The layer sounds from 0.5 s for 0.1 s, which is samples 5000 to 5999; outside that the clip
    // must be fully silent. It names no volume, so reaching full scale also shows that the default
    // is 1.
    auto placed = Synth(R"({"duration":1,"sampleRate":10000,"layers":[
        {"kind":"tone","wave":"square","start":0.5,"length":0.1}]})");
    EXPECT_EQ(Peak(*placed, 0, 5000), 0);
    EXPECT_EQ(Peak(*placed, 5000, 6000), full);
    EXPECT_EQ(Peak(*placed, 6000, 10000), 0);
}

TEST(SynthesizedClip, NoiseDependsOnlyOnItsSeed) {
    auto a = Synth(R"({"duration":0.1,"layers":[{"kind":"noise","seed":3,"volume":0.25}]})");
    auto b = Synth(R"({"duration":0.1,"layers":[{"kind":"noise","seed":3,"volume":0.25}]})");
    // Differs from the others only in its seed.
    auto c = Synth(R"({"duration":0.1,"layers":[{"kind":"noise","seed":4,"volume":0.25}]})");
    EXPECT_EQ(a->EncodedBytes(), b->EncodedBytes());
    EXPECT_NE(a->EncodedBytes(), c->EncodedBytes());
    const int peak = Peak(*a, 0, a->Samples());
    // A volume of 0.25 caps the peak near 8191, with 1 to spare for rounding. The lower bound of
    // 4095 catches noise that is much too quiet.
    EXPECT_LE(peak, 32767 / 4 + 1);
    EXPECT_GT(peak, 32767 / 8) << "noise should use its range";
}

TEST(SynthesizedClip, BadDescriptionsNameTheFieldAtFault) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{", "not valid JSON"},
        {"[1]", "must be a JSON object"},
        {R"({"layers":[{"kind":"tone"}]})", "'duration' is missing"},
        {R"({"duration":0,"layers":[{"kind":"tone"}]})", "'duration' must be above 0"},
        {R"({"duration":61,"layers":[{"kind":"tone"}]})", "'duration' must lie in 0..60"},
        {R"({"duration":1})", "'layers' must be a non-empty array"},
        {R"({"duration":1,"layers":[]})", "'layers' must be a non-empty array"},
        {R"({"duration":1,"layers":[{"kind":"chord"}]})",
         "layer 0: 'kind' must be \"tone\" or \"noise\", not \"chord\""},
        {R"({"duration":1,"layers":[{"kind":"tone"},{"kind":"tone","wave":"pulse"}]})",
         "layer 1: 'wave' must be sine, square, triangle or saw"},
        {R"({"duration":1,"layers":[{"kind":"tone","frequency":"high"}]})",
         "layer 0: 'frequency' must be a number"},
        {R"({"duration":1,"layers":[{"kind":"noise","volume":2}]})", "layer 0: 'volume' must lie in 0..1"},
        {R"({"duration":1,"sampleRate":100,"layers":[{"kind":"noise"}]})",
         "'sampleRate' must lie in 8000..96000"},
        {R"({"duration":1,"layers":[{"kind":"noise","envelope":{"sustain":1.5}}]})",
         "layer 0: envelope: 'sustain' must lie in 0..1"},
    };
    // Each case pairs a description with a fragment its error must contain. Layers are counted
    // from 0, so a fault in the second one is reported as layer 1.
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_EQ(engine::AudioClip::Synthesize(json, "bad", error), nullptr);
        // Searches for the fragment instead of comparing the whole text, so wording around it may
        // change freely.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// ---- files ----

void PutLe(std::string& out, uint64_t value, int bytes) {
    // Writes the low byte first: 44100 is 0xAC44 and comes out as 44 AC 00 00 in four bytes. From
    // the ninth byte on it writes zeros, because shifting a 64-bit value by 64 or more is
    // undefined; the 12-byte field in the Ogg header relies on this.
    for (int i = 0; i < bytes; ++i)
        out.push_back(i < 8 ? static_cast<char>((value >> (8 * i)) & 0xFF) : '\0');
}

/// A 16-bit PCM WAV file of silence.
std::string Wav(int rate, int channels, int frames) {
    std::string out = "RIFF";
    // A frame is one sample for each channel, and a sample takes two bytes.
    const int data = frames * channels * 2;
    // The RIFF size leaves out the first 8 bytes of the file, so it is the remaining 36 header
    // bytes plus the data: 4000 mono frames give 8036 in a file of 8044.
    PutLe(out, 36 + data, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4. Both must agree
    // with the rate and channels written above them.
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, data, 4);
    out.append(static_cast<size_t>(data), '\0');
    return out;
}

/// An Ogg page with one packet.
std::string OggPage(uint64_t granule, const std::string& packet, uint32_t sequence) {
    std::string page = "OggS";
    page.push_back('\0');                             // version
    // Page 0 is marked as the first and any other as the last, so this fits streams of exactly two
    // pages.
    page.push_back(sequence == 0 ? '\x02' : '\x04');  // first / last page
    PutLe(page, granule, 8);
    PutLe(page, 0x1234, 4);  // stream serial
    PutLe(page, sequence, 4);
    PutLe(page, 0, 4);  // checksum: not checked when reading the header
    // One segment whose length is a single byte. The packet must stay under 255 bytes, since 255
    // would mean that it continues in a further segment; the packets built here have 30 and 10.
    page.push_back('\x01');
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

/// The pages of an Ogg Vorbis stream that carry what a clip reads: rate, channels and the sample count.
/// It holds no audio, so a decoder refuses it.
std::string OggVorbisHeaderOnly(int rate, int channels, uint64_t samples) {
    // The packet tag is 7 bytes long, and the fields after it bring the packet to 30. Their order
    // and widths are fixed by the format.
    std::string id = "\x01vorbis";
    PutLe(id, 0, 4);
    id.push_back(static_cast<char>(channels));
    PutLe(id, static_cast<uint64_t>(rate), 4);
    PutLe(id, 0, 12);
    id.push_back('\xb8');
    id.push_back('\x01');
    // The granule position of the last page is what gives the length: 96000 samples at 48000 Hz
    // make 2 s. Its packet is only filler.
    return OggPage(0, id, 0) + OggPage(samples, std::string(10, '\0'), 1);
}

TEST(EncodedClip, HeadersGiveLengthRateAndChannels) {
    struct Case {
        const char* name;
        std::string bytes;
        engine::AudioClip::Encoding encoding;
        int rate, channels;
        float length;
    };
    // Wav takes frames, not single samples, so 4410 stereo frames at 44100 Hz last 0.1 s and not
    // half of that.
    const std::vector<Case> cases = {
        {"mono WAV", Wav(8000, 1, 4000), engine::AudioClip::Encoding::Wav, 8000, 1, 0.5f},
        {"stereo WAV", Wav(44100, 2, 44100 / 10), engine::AudioClip::Encoding::Wav, 44100, 2, 0.1f},
        {"Ogg Vorbis", OggVorbisHeaderOnly(48000, 2, 96000), engine::AudioClip::Encoding::OggVorbis, 48000, 2,
         2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = engine::AudioClip::FromEncoded(c.bytes, c.name, error);
        // Stops here on failure, because the checks below dereference the clip.
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->GetEncoding(), c.encoding);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_NEAR(clip->Length(), c.length, 1e-6f);
    }
}

TEST(EncodedClip, DamagedFilesAreRefusedWithTheReason) {
    std::string wav = Wav(8000, 1, 100);
    std::string ogg = OggVorbisHeaderOnly(44100, 1, 1000);
    std::string opus = ogg;
    // The page header takes 28 bytes, so the packet's 7-byte tag starts at offset 28. The
    // replacement has the same length, which leaves the rest of the page in place and makes the
    // tag the only difference.
    opus.replace(28, 7, "OpusHea");
    // Each case breaks one thing, and the expected text shows which check caught it. The 30-byte
    // WAV ends inside its 44-byte header, and the last Ogg stream is complete apart from a count
    // of 0.
    const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
        {"empty", "", "not a readable WAV file"},
        {"text", "hello, world", "not a readable WAV file"},
        {"WAV cut in its header", wav.substr(0, 30), "not a readable WAV file"},
        {"Ogg without Vorbis", opus, "does not hold Vorbis audio"},
        {"Ogg cut after its first page", ogg.substr(0, 40), "does not hold Vorbis audio"},
        {"Ogg with no sample count", OggVorbisHeaderOnly(44100, 1, 0), "carries no sample count"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(engine::AudioClip::FromEncoded(bytes, name, error), nullptr);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// Bases are built in the order listed, so the folder exists when Settings() reads its path, and it
// is removed only after the engine fixture is gone.
class AudioClipLoadTest : public ::testing::Test,
                          protected engine::test::AssetsFolder,
                          protected engine::testing::EngineFixture {
  protected:
    AudioClipLoadTest() : EngineFixture(Settings()) {
        // WriteFileBytes does not create folders, so this one must exist before a test writes its
        // clips.
        std::filesystem::create_directories(assets / "Sounds");
    }
};

TEST_F(AudioClipLoadTest, LoadFindsWavOggOrJsonUnderTheAssetsFolder) {
    engine::test::WriteFileBytes(assets / "Sounds/beep.json",
                                 R"({"duration":0.2,"layers":[{"kind":"tone"}]})");
    engine::test::WriteFileBytes(assets / "Sounds/both.wav", Wav(8000, 1, 800));
    // The two files called "both" differ in length, 0.1 s for the WAV (800 frames at 8000 Hz) and
    // 3 s for the JSON, so the loaded length tells which one was used.
    engine::test::WriteFileBytes(assets / "Sounds/both.json", R"({"duration":3,"layers":[{"kind":"tone"}]})");
    // Headers alone are enough to load: 441000 samples at 44100 Hz give 10 s, and nothing is
    // decoded until the clip is played.
    engine::test::WriteFileBytes(assets / "Sounds/song.ogg", OggVorbisHeaderOnly(44100, 2, 441000));

    auto beep = engine::AudioClip::Load("Sounds/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->Name(), "Sounds/beep");
    EXPECT_NEAR(beep->Length(), 0.2f, 1e-6f);
    auto both = engine::AudioClip::Load("Sounds/both");
    ASSERT_TRUE(both);
    EXPECT_NEAR(both->Length(), 0.1f, 1e-6f) << "a real file replaces the synthesised stand-in";
    auto song = engine::AudioClip::Load("Sounds/song");
    ASSERT_TRUE(song);
    EXPECT_NEAR(song->Length(), 10.0f, 1e-6f);
    EXPECT_NE(beep->Id(), both->Id());
}

TEST_F(AudioClipLoadTest, MissingOrDamagedFilesAreLoggedAndGiveNoClip) {
    // Carries the RIFF and WAVE marks but no format or data chunk, so it must be refused for what
    // follows the marks.
    engine::test::WriteFileBytes(assets / "Sounds/broken.wav", "RIFF....WAVEjunk");
    engine::test::WriteFileBytes(assets / "Sounds/typo.json", R"({"duration":1,"layers":[{"kind":"tome"}]})");
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Sounds/none", "Cannot load audio clip 'Sounds/none': no .wav, .ogg or .json file under "},
        {"Sounds/broken", "Cannot load audio clip 'Sounds/broken': "},
        {"Sounds/typo", "layer 0: 'kind' must be \"tone\" or \"noise\", not \"tome\"."},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // A new capture for each case keeps its counts free of earlier messages.
        lang::LogCapture log;
        EXPECT_EQ(engine::AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.Count(message), 1u);
        // Exactly one record in total, so a failure may not log a second, vaguer message either.
        // The assertion also guards the index used below.
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].level, lang::LogLevel::Error);
        EXPECT_EQ(log.Records()[0].category, "audio");
    }
}

// Through engine::Resources: clips are cached assets that templates name by path.
TEST_F(AudioClipLoadTest, ResourcesLoadClipsByPathForCodeAndTemplates) {
    // Through Resources a JSON file must name its asset type in "$type"; AudioClip::Load above
    // reads descriptions without it.
    engine::test::WriteFileBytes(
        assets / "Sounds/beep.json",
        R"({"$type": "Engine.AudioClip", "duration": 0.2, "layers": [{"kind": "tone"}]})");
    engine::test::WriteFileBytes(assets / "Sounds/both.wav", Wav(8000, 1, 800));
    engine::test::WriteFileBytes(
        assets / "Sounds/both.json",
        R"({"$type": "Engine.AudioClip", "duration": 3, "layers": [{"kind": "tone"}]})");
    engine::test::WriteFileBytes(assets / "Sounds/song.ogg", OggVorbisHeaderOnly(44100, 2, 441000));
    // The clip is named by its path without an extension, just as code names it. With playOnAwake
    // off, creating the speaker does not start a sound.
    engine::test::WriteFileBytes(assets / "Speaker.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Engine.AudioSource", "clip": "Sounds/beep", "playOnAwake": false, "volume": 0.5}]})");

    const std::vector<std::tuple<const char*, float, engine::AudioClip::Encoding>> cases = {
        {"Sounds/beep", 0.2f, engine::AudioClip::Encoding::Wav},
        {"Sounds/both", 0.1f, engine::AudioClip::Encoding::Wav},  // the real file wins over the stand-in
        {"Sounds/song", 10.0f, engine::AudioClip::Encoding::OggVorbis},
    };
    for (const auto& [path, length, encoding] : cases) {
        SCOPED_TRACE(path);
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), length, 1e-6f);
        EXPECT_EQ(clip->GetEncoding(), encoding);
        EXPECT_EQ(clip->ResourcePath(), path);
        // Compares pointers: a second load must return the very same clip, not an equal copy.
        EXPECT_EQ(engine::Resources::Load<engine::AudioClip>(path), clip) << "one clip per path";
    }

    auto speaker = engine::Resources::Load<engine::Template>("Speaker");
    ASSERT_TRUE(speaker);
    auto* source = engine::Object::Instantiate(speaker.get())->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The template's clip field must point to the cached clip that code gets for this path, so
    // both share one object.
    EXPECT_EQ(source->clip, engine::Resources::Load<engine::AudioClip>("Sounds/beep"));
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

TEST_F(AudioClipLoadTest, ResourcesReportDamagedClipsWithTheFileAndTheReason) {
    engine::test::WriteFileBytes(assets / "Sounds/broken.wav", "RIFF....WAVEjunk");
    engine::test::WriteFileBytes(
        assets / "Sounds/typo.json",
        R"({"$type": "Engine.AudioClip", "duration": 1, "layers": [{"kind": "tome"}]})");
    // A valid description apart from the missing "$type", so the type alone is the reason for
    // refusing it.
    engine::test::WriteFileBytes(assets / "Sounds/untyped.json",
                                 R"({"duration": 1, "layers": [{"kind": "tone"}]})");
    engine::test::WriteFileBytes(assets / "Deaf.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Engine.AudioSource", "clip": "Sounds/none"}]})");
    // Messages contain the full file path, which changes with each run's temporary folder, so the
    // expected texts are put together here.
    const std::string root = assets.Path().string();
    const std::vector<std::tuple<const char*, std::string>> cases = {
        {"Sounds/broken",
         "Cannot load audio clip 'Sounds/broken': " + root + "/Sounds/broken.wav: not a readable WAV file"},
        {"Sounds/typo",
         "Cannot load audio clip 'Sounds/typo': " + root +
             "/Sounds/typo.json: layer 0: 'kind' must be \"tone\" or \"noise\", not \"tome\"."},
        {"Sounds/untyped", root + "/Sounds/untyped.json: has no \"$type\" naming its asset type"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        lang::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<engine::AudioClip>(path), nullptr);
        // The repeated load must fail again but stay silent: the counts below allow one record for
        // both calls together.
        EXPECT_EQ(engine::Resources::Load<engine::AudioClip>(path), nullptr);
        EXPECT_EQ(log.Count(message), 1u) << "reported once, with the file";
        EXPECT_EQ(log.Records().size(), 1u);
    }
    // The fault lies in the clip path, but the message has to lead to the template that uses it,
    // naming file, object, component and field. The template as a whole is refused, not loaded
    // with an empty clip.
    lang::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Deaf"), nullptr);
    EXPECT_EQ(log.Count("Deaf.json: object 'Deaf', component Engine.AudioSource, field 'clip': no asset at "
                        "'Sounds/none' for Engine.AudioClip"),
              1u)
        << "a template naming a missing clip";
}

// On the device backend (SDL_mixer; SDL's dummy driver where there is no speaker) each kind of clip is
// decoded and played, pitched ones through a resampled copy. Skipped where no device opens.
class DeviceBackendTest : public ::testing::Test, protected engine::testing::EngineFixture {};

// No backend factory is set here, so this pins what the engine fixture gives by default.
TEST_F(DeviceBackendTest, AHeadlessEngineHasNoDeviceUnlessGivenOne) {
    EXPECT_STREQ(engine::AudioSystem::Require("test").Backend().Name(), "null");
}

TEST_F(DeviceBackendTest, ClipsDecodeAndPlayOnTheDevice) {
    std::string openError;
    // A trial run to decide on skipping. The backend it opens is a temporary, gone before the
    // engine opens its own.
    if (!engine::SdlAudioBackend::Open(openError)) GTEST_SKIP() << "no sound device here: " << openError;
    // Set before this test first asks for the audio system; the name check below confirms that the
    // system took its backend from here.
    engine::AudioSystem::SetBackendFactory([]() -> std::unique_ptr<engine::IAudioBackend> {
        std::string error;
        return engine::SdlAudioBackend::Open(error);
    });
    // The factory is shared by the whole program, so it must be cleared on every way out of the
    // test. A destructor also covers an ASSERT, which returns early.
    struct Restore {
        ~Restore() { engine::AudioSystem::SetBackendFactory(nullptr); }
    } restore;
    auto& audio = engine::AudioSystem::Require("test");
    ASSERT_STREQ(audio.Backend().Name(), "SDL_mixer");
    lang::LogCapture log;
    std::string error;
    auto wav = engine::AudioClip::FromEncoded(Wav(22050, 2, 2205), "wav", error);
    auto synth = Synth(R"({"duration":0.1,"layers":[{"kind":"tone","wave":"triangle"},{"kind":"noise"}]})");
    // Its headers are complete, so making the clip succeeds; the missing audio only comes to light
    // when it is played.
    auto undecodable =
        engine::AudioClip::FromEncoded(OggVorbisHeaderOnly(44100, 1, 4410), "headers only", error);
    ASSERT_TRUE(wav && synth && undecodable);

    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    // Plays each clip at its own speed, faster and slower, so both the plain and the resampled
    // path are used. The undecodable clip is played six times in all, against the single log entry
    // expected below.
    for (float pitch : {1.0f, 1.5f, 0.5f}) {
        source->pitch = pitch;
        source->PlayOneShot(wav);
        source->PlayOneShot(synth, 2.0f);
        source->PlayOneShot(undecodable);
        source->PlayOneShot(undecodable);
    }
    // Thirty frames of 0.02 s make 0.6 s, well beyond the longest sound here: 0.1 s at half pitch
    // lasts 0.2 s.
    StepFrames(30, 0.02f);
    EXPECT_FALSE(log.Contains("'wav'"));
    EXPECT_FALSE(log.Contains("'synth'"));
    EXPECT_EQ(log.Count("Cannot decode audio clip 'headers only'"), 1u)
        << "reported once, however often it plays";
    // Finished sounds must have given up their voices, and the clip that could not be decoded must
    // not have left one behind.
    EXPECT_TRUE(audio.Voices().empty());
}

}  // namespace
