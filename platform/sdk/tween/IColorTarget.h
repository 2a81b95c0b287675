#pragma once
// What a colour or fade tween drives: anything with a colour (a sprite renderer, a UI image, a text).
// MakeColorTarget adapts a component through its colour getter and setter, and reads as gone once the
// component is destroyed:
//     Tweens::Fade(MakeColorTarget(image, &Image::Color, &Image::SetColor), 0.0f, 0.5f);

#include <memory>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

namespace sdk {

class IColorTarget {
  public:
    virtual ~IColorTarget() = default;
    /// False once the thing coloured is gone; its tweens then stop without callbacks.
    virtual bool IsAlive() const = 0;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};

/// A colour target over component T's getter and setter (any signatures that take and give a colour).
template <class T, class Get, class Set>
std::shared_ptr<IColorTarget> MakeColorTarget(T* component, Get get, Set set) {
    class Adapter final : public IColorTarget {
      public:
        Adapter(T* c, Get g, Set s) : component_(c), get_(g), set_(s) {}
        bool IsAlive() const override { return component_.Get() != nullptr; }
        engine::Color GetColor() const override { return (component_.Get()->*get_)(); }
        void SetColor(const engine::Color& color) override { (component_.Get()->*set_)(color); }

      private:
        engine::Ref<T> component_;
        Get get_;
        Set set_;
    };
    return std::make_shared<Adapter>(component, get, set);
}

}  // namespace sdk
