/*
 * Holds the file's bytes in one string and hands out views into it, so a view must not outlive the
 * asset.
 */
#include "platform/engine/resources/TextAsset.h"

#include "platform/lang/Type.h"

namespace engine {

TextAsset::TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

std::string_view TextAsset::Text() const {
    std::string_view text = bytes_;
    // Only the view shrinks; Bytes() still includes the mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::span<const uint8_t> TextAsset::Bytes() const {
    return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
}

void DescribeType(lang::TypeBuilder<TextAsset>& t) {
    t.Named("Engine.TextAsset").Base<Asset>();
}

}  // namespace engine
