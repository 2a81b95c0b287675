/*
 * Checks base64 conversion in both directions against text held in a memory stream, through the
 * streaming class, the reader and writer classes and the whole-text conversion. Encoding tests
 * push bytes in and look at the inner stream's text; decoding tests start from a given text and
 * pull bytes out until the end or an exception. The inner stream is held by shared pointer, so its
 * text and its flush and dispose counts can still be read once the stream under test is gone. Many
 * cases turn on the group of three bytes that becomes four characters: a full group goes out
 * without a flush, a partial one waits for a flush, a dispose or the destructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Base64Convert.h"
#include "host/Base64Reader.h"
#include "host/Base64Stream.h"
#include "host/Base64Writer.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/host/MemoryStream.h"

namespace {

using host::Base64Stream;
using host::Base64StreamMode;
using host_test::Bytes;
using host_test::MemoryStream;

// Raw bytes and the base64 text that stands for them. A std::string can hold zero bytes, but such
// a value needs an explicit length, because a plain literal would end at its first zero.
struct Vector {
    std::string bytes;
    std::string text;
};

// RFC 4648 section 10, plus bytes that use "+", "/" and the high half.
const std::vector<Vector> kVectors = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xFB\xFF", "+/8="},
    {"\xFF\xFE\x80", "//6A"},
    {std::string("\x00\x00\x00\x01", 4), "AAAAAQ=="},
};

std::string Encode(const std::string& bytes) {
    auto inner = std::make_shared<MemoryStream>();
    {
        Base64Stream stream(inner, Base64StreamMode::Encode);
        const auto data = Bytes(bytes);
        stream.Write(data, 0, static_cast<int>(data.size()));
        // Writes out the one or two bytes that may still be pending; until then the text stops at
        // the last whole group. Empty input has nothing pending and must give empty text.
        stream.Dispose();
    }
    return inner->Text();
}

std::string DecodeByteByByte(const std::string& text) {
    Base64Stream stream(std::make_shared<MemoryStream>(text), Base64StreamMode::Decode);
    std::string bytes;
    // The value stays an int until it has been compared: byte FF arrives as 255 and continues the
    // loop, whereas a signed char would turn it into -1 and look like the end.
    for (int value; (value = stream.ReadByte()) >= 0;) bytes += static_cast<char>(value);
    EXPECT_EQ(stream.ReadByte(), -1) << "the end stays the end";
    return bytes;
}

// E cannot be deduced from the arguments, so callers name it. An exception of another type is not
// caught here and fails the test through the framework; a missing one is recorded and the test
// goes on.
template <typename E>
void ExpectThrowsWith(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no exception; expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(Base64Stream, EncodesAndDecodesStandardVectors) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(Encode(v.bytes), v.text);
        EXPECT_EQ(DecodeByteByByte(v.text), v.bytes);
    }
}

TEST(Base64Stream, EncodesEveryByteValueAndDecodesItBack) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string text = Encode(all);
    // 256 bytes are 85 groups of three with one byte left over, so 86 groups of four characters:
    // 344.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
    // The last whole group is FC FD FE, written "/P3+", and the leftover FF becomes "/w==".
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
    EXPECT_EQ(DecodeByteByByte(text), all);
}

TEST(Base64Stream, FlushAfterEveryByteLeavesTheStandardTextOfWhatWasWritten) {
    const std::string bytes = "foobar";
    auto inner = std::make_shared<MemoryStream>();
    Base64Stream stream(inner, Base64StreamMode::Encode);
    for (size_t i = 0; i < bytes.size(); ++i) {
        stream.WriteByte(static_cast<uint8_t>(bytes[i]));
        stream.Flush();
        SCOPED_TRACE(i);
        // kVectors[n] holds the first n letters of "foobar" for n from 0 to 6, so the order of
        // those entries matters. After one byte the text is "Zg==", after two "Zm8=" in the same
        // four places, after three "Zm9v"; the fourth byte starts a new group behind it.
        EXPECT_EQ(inner->Text(), kVectors[i + 1].text) << "the padded group is overwritten when it fills";
    }
    EXPECT_EQ(inner->FlushCount(), 6);
}

TEST(Base64Stream, DisposeWritesThePendingGroupWithPaddingButKeepsTheInnerStream) {
    for (int written = 0; written <= 3; ++written) {
        SCOPED_TRACE(written);
        auto inner = std::make_shared<MemoryStream>();
        {
            Base64Stream stream(inner, Base64StreamMode::Encode);
            // The counts 0 to 3 cover no group, both sizes of partial group, and a full group that
            // must not be followed by an extra padded one.
            for (int i = 0; i < written; ++i) stream.WriteByte(static_cast<uint8_t>("foo"[i]));
            if (written % 2 == 0) {  // the others rely on the destructor
                stream.Dispose();
                stream.Dispose();  // does nothing
            }
        }
        EXPECT_EQ(inner->Text(), kVectors[static_cast<size_t>(written)].text);
        EXPECT_EQ(inner->DisposeCount(), 0);
    }
}

TEST(Base64Stream, PaddedGroupFollowedByMoreTextDecodesEveryGroup) {
    // Padding closes a group, not the text; the filler bits of the padded group must not leak into the next.
    const std::vector<Vector> cases = {
        {"ff", "Zg==Zg=="},        {"ffo", "Zg==Zm8="},
        {"fofoo", "Zm8=Zm9v"},     {"foofoobar", "Zm9vZm9vYmFy"},
        {"fooff", "Zm9vZg==Zg=="}, {"\xFF\xFF\xFF", "/w==//8="},
    };
    // In "/w==//8=" the first group yields one byte FF and the second two more, so the decoder has
    // to read on after "=" instead of taking it for the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeByteByByte(c.text), c.bytes);
    }
}

// Compares both the kind of exception and the bytes delivered before it. A group is judged as a
// whole: "Zg=g" gives no byte at all, although its first two characters already determine an "f".
TEST(Base64Stream, BadTextFailsAtTheFaultAfterTheGoodBytes) {
    struct Case {
        std::string text;
        std::string goodBytes;
        bool cutShort;  // end-of-stream error rather than format error
    };
    const std::vector<Case> cases = {
        {"Zm9v\n", "foo", false},  // trailing line break
        {"Zm9v\r\nZm9v", "foo", false},
        {"Zm 9v", "", false},
        {"Zm9v*A==", "foo", false},
        {"Zm8", "", true},
        {"Zm9vZ", "foo", true},
        {"Zg=", "", true},
        {"====", "", false},  // no data in the group
        {"Z===", "", false},  // one character makes no byte
        {"Zg=g", "", false},  // data after padding inside a group
        {"Zm9v=Zm9", "foo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Base64Stream stream(std::make_shared<MemoryStream>(c.text), Base64StreamMode::Decode);
        std::string bytes;
        try {
            for (int value; (value = stream.ReadByte()) >= 0;) bytes += static_cast<char>(value);
            ADD_FAILURE() << "the text was accepted";
        } catch (const lang::EndOfStreamException& e) {
            EXPECT_TRUE(c.cutShort);
            EXPECT_STREQ(e.what(), "Unexpected end of stream.");
        } catch (const lang::FormatException& e) {
            // A bad character takes precedence over a missing one: the second group of "Zm9v\n" is
            // a lone line feed and so also too short, yet a format error is expected.
            EXPECT_FALSE(c.cutShort);
            EXPECT_STREQ(e.what(), "Non-valid character in base64");
        }
        EXPECT_EQ(bytes, c.goodBytes);
    }
}

// Regression: the whole-text conversion refused white space, which the standard conversion skips, so a
// stored value wrapped into lines (76 characters, as mail and many tools write) could not be read.
TEST(Base64Convert, WholeTextSkipsWhiteSpaceButNothingElse) {
    // Space, tab, carriage return and line feed are skipped wherever they stand, even between two
    // "=" signs: " Zm 9v\tYg= =\n" is read as "Zm9vYg==". The stream test above expects a format
    // error for line breaks, so the two decoders are not interchangeable.
    const struct {
        std::string text, bytes;
    } read[] = {
        {"Zm9v\n", "foo"}, {"Zm9v\r\nYmFy", "foobar"}, {" Zm 9v\tYg= =\n", "foob"}, {"", ""},
        {"\r\n", ""},      {"+/8=", "\xFB\xFF"},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        const std::vector<uint8_t> bytes = host::Base64Convert::FromBase64String(c.text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
    EXPECT_THROW(host::Base64Convert::FromBase64String("Zm9v\vZm9v"), lang::FormatException);
    EXPECT_THROW(host::Base64Convert::FromBase64String("Zm9v*A=="), lang::FormatException);
    // Without the line feed five characters remain, one whole group and a lone "Z", so the text
    // counts as cut short.
    EXPECT_THROW(host::Base64Convert::FromBase64String("Zm9\nvZ"), lang::EndOfStreamException);
    EXPECT_EQ(host::Base64Convert::ToBase64String(Bytes("foobar")), "Zm9vYmFy");
}

TEST(Base64Stream, ReadsInPartsIntoTheGivenRange) {
    Base64Stream stream(std::make_shared<MemoryStream>("Zm9vYmFy"), Base64StreamMode::Decode);
    std::vector<uint8_t> buffer(8, '.');
    // A count of zero or less returns 0 and must not consume text, or the next read would not
    // begin with "f".
    EXPECT_EQ(stream.Read(buffer, 2, 0), 0);
    EXPECT_EQ(stream.Read(buffer, 2, -1), 0);
    EXPECT_EQ(stream.Read(buffer, 1, 2), 2);
    // The previous read took two bytes of the first group. This one takes its third and two from
    // the next, "oba", so the decoder must keep the rest of a group between calls.
    EXPECT_EQ(stream.Read(buffer, 3, 3), 3);
    EXPECT_EQ(stream.Read(buffer, 6, 2), 1) << "the text ends after six bytes";
    EXPECT_EQ(stream.Read(buffer, 0, 8), 0);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), ".foobar.");
}

TEST(Base64Stream, WritesTheGivenRangeInParts) {
    auto inner = std::make_shared<MemoryStream>();
    Base64Stream stream(inner, Base64StreamMode::Encode);
    const auto data = Bytes("xfoobarx");
    stream.Write(data, 1, 0);
    stream.Write(data, 1, -3);
    stream.Write(data, 1, 2);
    stream.Write(data, 3, 2);
    stream.Write(data, 5, 1);
    // "fooba" has been written by now: "foo" went out once its third byte arrived, and "ba" waits
    // for the dispose. An "x" in the text would mean a range was off by one.
    EXPECT_EQ(inner->Text(), "Zm9v") << "only whole groups so far";
    stream.Dispose();
    EXPECT_EQ(inner->Text(), "Zm9vYmE=");
}

TEST(Base64Stream, RangesOutsideTheBufferFailAndLoseNothing) {
    struct Range {
        int offset;
        int count;
        bool negativeOffset;
    };
    // Each range ends beyond the buffer of four or starts below zero. With offset 2 and count
    // 0x7FFFFFFF the sum does not fit an int, so a check that adds the two would overflow instead
    // of refusing the range.
    const std::vector<Range> ranges = {{0, 5, false}, {4, 1, false},          {3, 2, false},
                                       {5, 1, false}, {2, 0x7FFFFFFF, false}, {-1, 2, true}};
    auto encoded = std::make_shared<MemoryStream>();
    Base64Stream encoder(encoded, Base64StreamMode::Encode);
    Base64Stream decoder(std::make_shared<MemoryStream>("Zm9vYmFy"), Base64StreamMode::Decode);
    std::vector<uint8_t> buffer(4, 'f');
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.offset << "+" << r.count);
        if (r.negativeOffset) {
            EXPECT_THROW(encoder.Write(buffer, r.offset, r.count), lang::ArgumentOutOfRangeException);
            EXPECT_THROW(decoder.Read(buffer, r.offset, r.count), lang::ArgumentOutOfRangeException);
        } else {
            EXPECT_THROW(encoder.Write(buffer, r.offset, r.count), lang::ArgumentException);
            EXPECT_THROW(decoder.Read(buffer, r.offset, r.count), lang::ArgumentException);
        }
    }
    encoder.Dispose();
    EXPECT_EQ(encoded->Text(), "") << "a rejected write takes no byte";
    EXPECT_EQ(decoder.Read(buffer, 0, 4), 4);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "foob") << "a rejected read consumes nothing";
}

TEST(Base64Stream, OffersOnlyWhatItsModeAllows) {
    // Both streams share this inner stream, so the unchanged text near the end shows that neither
    // the refused calls nor the flush wrote anything.
    auto inner = std::make_shared<MemoryStream>("Zg==");
    Base64Stream encoder(inner, Base64StreamMode::Encode);
    Base64Stream decoder(inner, Base64StreamMode::Decode);
    EXPECT_TRUE(encoder.CanWrite());
    EXPECT_FALSE(encoder.CanRead());
    EXPECT_TRUE(decoder.CanRead());
    EXPECT_FALSE(decoder.CanWrite());
    std::vector<uint8_t> buffer(2);
    for (Base64Stream* stream : {&encoder, &decoder}) {
        EXPECT_FALSE(stream->CanSeek());
        const std::string fixed = "Specified method is not supported.";
        ExpectThrowsWith<lang::NotSupportedException>([&] { (void)stream->Length(); }, fixed);
        ExpectThrowsWith<lang::NotSupportedException>([&] { (void)stream->Position(); }, fixed);
        ExpectThrowsWith<lang::NotSupportedException>([&] { stream->SetPosition(0); }, fixed);
        ExpectThrowsWith<lang::NotSupportedException>([&] { stream->Seek(0, host::SeekOrigin::Begin); },
                                                      fixed);
        ExpectThrowsWith<lang::NotSupportedException>([&] { stream->SetLength(0); }, fixed);
    }
    const std::string noRead = "Base64Stream was opened to encode and cannot read.";
    const std::string noWrite = "Base64Stream was opened to decode and cannot write.";
    ExpectThrowsWith<lang::NotSupportedException>([&] { encoder.ReadByte(); }, noRead);
    ExpectThrowsWith<lang::NotSupportedException>([&] { encoder.Read(buffer, 0, 2); }, noRead);
    ExpectThrowsWith<lang::NotSupportedException>([&] { decoder.WriteByte(1); }, noWrite);
    ExpectThrowsWith<lang::NotSupportedException>([&] { decoder.Write(buffer, 0, 2); }, noWrite);
    decoder.Flush();
    EXPECT_EQ(inner->FlushCount(), 1) << "a decoder's flush only flushes the inner stream";
    EXPECT_EQ(inner->Text(), "Zg==");
    EXPECT_THROW(Base64Stream(inner, static_cast<Base64StreamMode>(2)), lang::NotImplementedException);
    EXPECT_THROW(Base64Stream(nullptr, Base64StreamMode::Encode), lang::ArgumentNullException);
}

TEST(Base64Stream, ForwardOnlyInnerStreamTakesWholeGroupsButNotAPaddedFlush) {
    lang::LogCapture capture;  // the destructor reports the group it could not write
    auto inner = std::make_shared<MemoryStream>("", /*seekable=*/false);
    // Declared after the capture, so it is destroyed first and its report still falls inside the
    // capture.
    Base64Stream stream(inner, Base64StreamMode::Encode);
    const auto data = Bytes("foobarf");
    stream.Write(data, 0, 6);
    stream.Flush();
    EXPECT_EQ(inner->Text(), "Zm9vYmFy");
    stream.WriteByte('f');
    // Flushing one pending byte would write "Zg==", which later bytes would have to overwrite;
    // that takes seeking, which this inner stream lacks.
    EXPECT_THROW(stream.Flush(), lang::NotSupportedException);
    EXPECT_EQ(inner->Text(), "Zm9vYmFy") << "nothing half-written";
}

TEST(Base64Stream, DestructorReportsALostGroupInsteadOfThrowing) {
    lang::LogCapture capture;
    auto inner = std::make_shared<MemoryStream>("", /*seekable=*/false);
    {
        Base64Stream stream(inner, Base64StreamMode::Encode);
        // This pending byte cannot be written when the block ends. A destructor is noexcept by
        // default, so an escaping exception would end the program; the loss goes to the log
        // instead.
        stream.WriteByte('f');
    }
    EXPECT_EQ(capture.Count("lost its last group"), 1u);
}

TEST(Base64WriterAndReader, DisposeTheInnerStreamOnlyWhenAskedTo) {
    for (bool autoDispose : {false, true}) {
        SCOPED_TRACE(autoDispose);
        auto written = std::make_shared<MemoryStream>();
        auto read = std::make_shared<MemoryStream>("Zm8=");
        {
            host::Base64Writer writer(written, autoDispose);
            host::Base64Reader reader(read, autoDispose);
            EXPECT_EQ(writer.AutoDisposeBaseStream(), autoDispose);
            writer.Write('f');
            EXPECT_EQ(reader.ReadByte(), 'f');
            // The writer's pending byte becomes "Zg==" here. The repeated calls and the
            // destructors at the end of the block must not dispose the inner streams again, hence
            // a count of exactly 1.
            writer.Dispose();
            reader.Dispose();
            writer.Dispose();
            reader.Dispose();
        }
        EXPECT_EQ(written->Text(), "Zg==");
        EXPECT_EQ(written->DisposeCount(), autoDispose ? 1 : 0);
        EXPECT_EQ(read->DisposeCount(), autoDispose ? 1 : 0);
    }
}

}  // namespace
