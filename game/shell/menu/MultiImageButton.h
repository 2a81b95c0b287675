#pragma once
// The look of a button that can be enabled or not: each entry restyles one image with the sprite and colour
// of the enabled or the disabled look. Only the look changes; whether the button reacts stays the button's.
// The menu's tabs use the disabled look to mark the chosen tab. Main thread.

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lang/Type.h"

namespace engine {
class Image;
}

namespace game {

class MultiImageButton : public engine::Behaviour {
  public:
    struct MultiImage {
        engine::Ref<engine::Image> Image;
        std::shared_ptr<engine::Sprite> Normal;
        engine::Color NormalColor = engine::Color::white;
        std::shared_ptr<engine::Sprite> Disabled;
        engine::Color DisabledColor = engine::Color::white;
    };

    std::vector<MultiImage> multiImage;

    /// Every image takes its enabled look (`enable`) or its disabled look.
    void Interactable(bool enable);
};

/// "Game.MultiImageButton": multiImage; "Game.MultiImageButton+MultiImage".
void DescribeType(lang::TypeBuilder<MultiImageButton>& t);
void DescribeType(lang::TypeBuilder<MultiImageButton::MultiImage>& t);

}  // namespace game
