/*
 * Holds a parsed object tree as an asset.
 */
#include "platform/engine/resources/Template.h"

#include "platform/engine/resources/TemplateNode.h"
#include "platform/lang/Type.h"

namespace engine {

Template::Template(std::unique_ptr<detail::TemplateNode> root) : root_(std::move(root)) {}

// Defined where TemplateNode is complete, since unique_ptr needs the full type to delete it.
Template::~Template() = default;

const std::string& Template::RootName() const {
    return root_->name;
}

void DescribeType(lang::TypeBuilder<Template>& t) {
    t.Named("Engine.Template").Base<Asset>();
}

}  // namespace engine
