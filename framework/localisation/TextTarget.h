#pragma once
// Where a localised text goes on its object. A component implementing ITextTarget (IRichTextTarget for
// rich text) comes first, so a component the engine does not know can take the text; otherwise plain text
// goes to the engine's UI Text, else to the world TextMesh, and rich text to the UI Text (the one that lays
// out markup and inline sprites). The handle is weak: once its component is destroyed it is empty.
//
// Font names are resource paths of TrueType files ("Fonts/Sans" is <resources root>/Fonts/Sans.ttf),
// opened once while some text uses them. A name that is not a resource path, or has no file, is logged and
// the component keeps its font.

#include <memory>
#include <string>

#include "framework/localisation/ITextTarget.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Font.h"

namespace engine {
class GameObject;
class Text;
class TextMesh;
}  // namespace engine

namespace framework {

class TextTarget {
  public:
    enum class Kind { Plain, Rich };

    TextTarget() = default;
    /// The object's target for that kind of text; empty when it has none.
    static TextTarget Find(const engine::GameObject& object, Kind kind);
    /// The font for a name, or null (logged) when it cannot be opened; the same font while it is in use.
    static std::shared_ptr<engine::Font> FontNamed(const std::string& name);

    /// False when there is no target, or it was destroyed.
    explicit operator bool() const;
    void SetText(const std::string& text) const;
    /// Nothing for an empty name.
    void SetFont(const std::string& font) const;
    /// Asks the target to rebuild itself completely on its next frame.
    void SetAllDirty() const;

  private:
    engine::Ref<ITextTarget> custom_;
    engine::Ref<engine::Text> ui_;
    engine::Ref<engine::TextMesh> world_;
};

}  // namespace framework
