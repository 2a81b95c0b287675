#pragma once
// A text resource: a .txt, .csv, .json or .bytes file under assets/, as bytes and as text.

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/resources/Asset.h"

namespace engine {

class TextAsset final : public Asset {
  public:
    /// `bytes` is the file's content, unchanged.
    explicit TextAsset(std::string bytes);

    /// The content as UTF-8 text, without a leading byte-order mark.
    std::string_view Text() const;
    /// The content exactly as stored.
    std::span<const uint8_t> Bytes() const;

  private:
    std::string bytes_;
};

/// "Engine.TextAsset" in the type registry.
void DescribeType(lang::TypeBuilder<TextAsset>& t);

}  // namespace engine
