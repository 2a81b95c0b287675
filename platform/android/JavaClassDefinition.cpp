#include "platform/android/JavaClassDefinition.h"

#include "platform/android/JavaDescriptor.h"
#include "platform/lang/Exceptions.h"

namespace android {

namespace {

bool ParametersAccept(const JavaClassDefinition::Member& member, const JavaArgs& args) {
    if (member.parameters.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!JavaDescriptor::Accepts(member.parameters[i], args[i])) return false;
    return true;
}

JavaClassDefinition::Member MethodMember(std::string name, std::string_view descriptor) {
    JavaDescriptor::Method parsed = JavaDescriptor::ParseMethod(descriptor);
    JavaClassDefinition::Member member;
    member.name = std::move(name);
    member.descriptor = std::string(descriptor);
    member.parameters = std::move(parsed.parameters);
    member.result = std::move(parsed.result);
    return member;
}

}  // namespace

void JavaClassDefinition::CheckUnique(const std::vector<Member>& members, const Member& member) const {
    if (member.name.empty()) throw lang::ArgumentException("A Java member needs a name.", "name");
    for (const auto& m : members) {
        if (m.name == member.name && m.descriptor == member.descriptor)
            throw lang::ArgumentException(
                name_ + "." + member.name + member.descriptor + " is defined already.", "name");
    }
}

JavaClassDefinition& JavaClassDefinition::DefineStatic(std::string name, std::string_view descriptor,
                                                       StaticBody body) {
    if (!body) throw lang::ArgumentNullException("body");
    Member member = MethodMember(std::move(name), descriptor);
    CheckUnique(staticMethods_, member);
    member.staticBody = std::move(body);
    staticMethods_.push_back(std::move(member));
    return *this;
}

JavaClassDefinition& JavaClassDefinition::DefineMethod(std::string name, std::string_view descriptor,
                                                       MethodBody body) {
    if (!body) throw lang::ArgumentNullException("body");
    Member member = MethodMember(std::move(name), descriptor);
    CheckUnique(methods_, member);
    member.methodBody = std::move(body);
    methods_.push_back(std::move(member));
    return *this;
}

JavaClassDefinition& JavaClassDefinition::DefineStaticField(std::string name, std::string_view type,
                                                            FieldGetter getter) {
    if (!getter) throw lang::ArgumentNullException("getter");
    JavaDescriptor::CheckType(type, false);
    Member member;
    member.name = std::move(name);
    member.descriptor = std::string(type);
    member.result = std::string(type);
    CheckUnique(fields_, member);
    member.getter = std::move(getter);
    fields_.push_back(std::move(member));
    return *this;
}

const JavaClassDefinition::Member* JavaClassDefinition::FindMethod(bool isStatic, std::string_view name,
                                                                   const JavaArgs& args,
                                                                   std::string_view result) const {
    for (const auto& m : isStatic ? staticMethods_ : methods_) {
        if (m.name == name && JavaDescriptor::ResultFits(result, m.result) && ParametersAccept(m, args))
            return &m;
    }
    return nullptr;
}

const JavaClassDefinition::Member* JavaClassDefinition::FindField(std::string_view name,
                                                                  std::string_view type) const {
    for (const auto& f : fields_)
        if (f.name == name && JavaDescriptor::ResultFits(type, f.result)) return &f;
    return nullptr;
}

bool JavaClassDefinition::HasMethodNamed(std::string_view name) const {
    for (const auto* list : {&staticMethods_, &methods_})
        for (const auto& m : *list)
            if (m.name == name) return true;
    return false;
}

}  // namespace android
