#pragma once
// What the start-size tween drives on a particle system: the start-size multiplier of its main settings.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IParticleStartSize {
  public:
    virtual ~IParticleStartSize() = default;
    virtual float StartSizeMultiplier() const = 0;
    virtual void SetStartSizeMultiplier(float multiplier) = 0;
};

/// "LegacyUI.IParticleStartSize".
void DescribeType(lang::TypeBuilder<IParticleStartSize>& t);

}  // namespace legacy_ui
