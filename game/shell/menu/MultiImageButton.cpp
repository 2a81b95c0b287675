/*
 * Switches a set of images between two looks by walking the entries and assigning each image the
 * sprite and colour of the chosen state. No state is remembered, so repeating a call just assigns
 * the same look again.
 */
#include "game/shell/menu/MultiImageButton.h"

#include "platform/engine/ui/Image.h"

namespace game {

void MultiImageButton::Interactable(bool enable) {
    for (MultiImage& entry : multiImage) {
        engine::Image* image = entry.Image.Get();
        // An entry whose image reference is empty is skipped, and the remaining entries are still
        // restyled.
        if (!image) continue;
        image->SetSprite(enable ? entry.Normal : entry.Disabled);
        image->SetColor(enable ? entry.NormalColor : entry.DisabledColor);
    }
}

void DescribeType(lang::TypeBuilder<MultiImageButton::MultiImage>& t) {
    t.Named("Game.MultiImageButton+MultiImage")
        .Field("Image", &MultiImageButton::MultiImage::Image)
        .Field("Normal", &MultiImageButton::MultiImage::Normal)
        .Field("NormalColor", &MultiImageButton::MultiImage::NormalColor)
        .Field("Disabled", &MultiImageButton::MultiImage::Disabled)
        .Field("DisabledColor", &MultiImageButton::MultiImage::DisabledColor);
}

void DescribeType(lang::TypeBuilder<MultiImageButton>& t) {
    t.Named("Game.MultiImageButton")
        .Base<engine::Behaviour>()
        .Field("multiImage", &MultiImageButton::multiImage);
}

}  // namespace game
