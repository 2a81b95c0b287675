#pragma once
// One read of the framework's JSON (see framework/json/Json.h for what it produces): a single pass over the
// text in UTF-16 code units with one unit of look-ahead, filling records and typed containers as it goes.

#include <string>
#include <string_view>

#include "platform/lang/Type.h"

namespace framework::Tarnel {

class JSONParser {
  public:
    /// Kinds of token, from 0.
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_,  ///< the word null (NULL is the C library's macro)
    };

    /// The characters that end a bare word (besides white space and the end of the text).
    static constexpr std::u16string_view WORD_BREAK = u"{}[],:\"";

    explicit JSONParser(std::string_view text);
    JSONParser(const JSONParser&) = delete;
    JSONParser& operator=(const JSONParser&) = delete;

    /// The next value, read for `type`; empty for null and structural faults.
    lang::ObjectPtr ParseValue(const lang::Type& type);

  private:
    int Peek() const;
    int Read();
    void EatWhitespace();
    bool AtWord(std::u16string_view word) const;
    std::u16string NextWord();
    TOKEN NextToken();

    lang::ObjectPtr ParseToken(TOKEN token, const lang::Type& type);
    lang::ObjectPtr ParseByToken(TOKEN token, const lang::Type& type);
    lang::ObjectPtr ParseConverted(const lang::Type& type);
    lang::ObjectPtr ParseObject(const lang::Type& type);
    lang::ObjectPtr ParseRecord(const lang::Type& type);
    lang::ObjectPtr ParseMap(const lang::Type& type);
    lang::ObjectPtr ParseArray(const lang::Type& type);
    lang::ObjectPtr ParseString(const lang::Type& type);
    lang::ObjectPtr ParseNumber(const lang::Type& type);
    lang::ObjectPtr TaggedValue(const lang::ObjectPtr& map) const;

    struct DepthGuard;

    std::u16string text_;
    size_t position_ = 0;
    int depth_ = 0;
};

}  // namespace framework::Tarnel
