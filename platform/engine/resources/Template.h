#pragma once
// A template (prefab): a tree of game objects with their components and fields, read from a JSON file under
// assets/ (the format is in docs/ASSETS.md) and checked when loaded. It is data, not part of any scene:
// Object::Instantiate builds a fresh live tree from it each time. Load it with Resources::Load<Template>.

#include <memory>
#include <string>

#include "platform/engine/resources/Asset.h"

namespace engine {

namespace detail {
struct TemplateNode;
class TemplateReader;
class TreeBuilder;
}  // namespace detail

class Template final : public Asset {
  public:
    ~Template() override;

    /// The name of the root object (copies get "(Clone)" appended).
    const std::string& RootName() const;

  private:
    friend class detail::TemplateReader;
    friend class detail::TreeBuilder;
    explicit Template(std::unique_ptr<detail::TemplateNode> root);

    std::unique_ptr<detail::TemplateNode> root_;
};

/// "Engine.Template" in the type registry.
void DescribeType(lang::TypeBuilder<Template>& t);

}  // namespace engine
