/*
 * Finds the component that shows an object's text and passes text, font and rebuild requests on to
 * it. Find fills at most one of the three references, and the setters look them up again at each
 * call, so a handle whose component is gone does nothing. A custom target is given the font's
 * name, while the engine's components get a font opened by FontNamed.
 */
#include "framework/localisation/TextTarget.h"

#include <filesystem>
#include <map>

#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Text.h"

namespace framework {

TextTarget TextTarget::Find(const engine::GameObject& object, Kind kind) {
    TextTarget target;
    if (kind == Kind::Rich) {
        // A component that is only an ITextTarget is passed over for rich text, and the search
        // goes on to the UI Text.
        if (IRichTextTarget* custom = object.GetComponent<IRichTextTarget>()) {
            target.custom_ = engine::Ref<ITextTarget>(custom);
            return target;
        }
    } else if (ITextTarget* custom = object.GetComponent<ITextTarget>()) {
        target.custom_ = custom;
        return target;
    }
    if (engine::Text* ui = object.GetComponent<engine::Text>()) {
        target.ui_ = ui;
        return target;
    }
    if (kind == Kind::Plain) target.world_ = object.GetComponent<engine::TextMesh>();
    return target;
}

std::shared_ptr<engine::Font> TextTarget::FontNamed(const std::string& name) {
    if (!engine::Resources::IsResourcePath(name)) {
        CustomDebug::LogError("Font name is not a resource path: '" + name + "'");
        return nullptr;
    }
    const std::filesystem::path file = std::filesystem::path(engine::Resources::Root()) / (name + ".ttf");
    // Fonts in use are shared; one nobody holds any more is closed and opened again when next asked for.
    static std::map<std::string, std::weak_ptr<engine::Font>> open;
    const std::string key = file.string();
    if (auto font = open[key].lock()) return font;
    std::error_code ec;
    // With the error code the check does not throw, so a file that cannot be examined counts as
    // missing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        CustomDebug::LogWarning("No font file for " + name + ": " + key);
        return nullptr;
    }
    auto font = std::make_shared<engine::Font>(key);
    open[key] = font;
    return font;
}

TextTarget::operator bool() const {
    return custom_ || ui_ || world_;
}

void TextTarget::SetText(const std::string& text) const {
    if (ITextTarget* custom = custom_.Get())
        custom->SetText(text);
    else if (engine::Text* ui = ui_.Get())
        ui->SetText(text);
    else if (engine::TextMesh* world = world_.Get())
        world->SetText(text);
}

void TextTarget::SetFont(const std::string& font) const {
    // Tested before FontNamed, so an empty handle opens no font and logs nothing.
    if (font.empty() || !*this) return;
    if (ITextTarget* custom = custom_.Get()) {
        custom->SetFont(font);
        return;
    }
    std::shared_ptr<engine::Font> opened = FontNamed(font);
    if (!opened) return;
    if (engine::Text* ui = ui_.Get())
        ui->SetFont(std::move(opened));
    else if (engine::TextMesh* world = world_.Get())
        world->SetFont(std::move(opened));
}

void TextTarget::SetAllDirty() const {
    // A custom target is held as a plain ITextTarget, so the cast tells whether it can rebuild. A
    // plain one, like a world TextMesh, ignores the call.
    if (auto* custom = dynamic_cast<IRichTextTarget*>(custom_.Get()))
        custom->SetAllDirty();
    else if (engine::Text* ui = ui_.Get())
        ui->SetAllDirty();
}

}  // namespace framework
