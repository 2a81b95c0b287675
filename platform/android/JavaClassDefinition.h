#pragma once
// A Java class as this device implements it in C++: its static methods, instance methods and static
// fields, each with its JNI descriptor. Overloads share a name and differ by descriptor. The runtime
// owns the definitions (JavaRuntime::DefineClass) and finds the member a call means.
//
// Define every member before calls begin (the device does it while it starts); lookups may then come
// from any thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

class JavaClassDefinition {
  public:
    using StaticBody = std::function<JavaValue(const JavaArgs& args)>;
    using MethodBody = std::function<JavaValue(JavaObject& self, const JavaArgs& args)>;
    using FieldGetter = std::function<JavaValue()>;

    /// A method or field; `parameters` and `result` come from the descriptor ("V" for void).
    struct Member {
        std::string name;
        std::string descriptor;
        std::vector<std::string> parameters;
        std::string result;
        StaticBody staticBody;  ///< static methods
        MethodBody methodBody;  ///< instance methods
        FieldGetter getter;     ///< static fields
    };

    explicit JavaClassDefinition(std::string name) : name_(std::move(name)) {}
    JavaClassDefinition(const JavaClassDefinition&) = delete;
    JavaClassDefinition& operator=(const JavaClassDefinition&) = delete;

    /// The full Java name, "com.kendral.Utilities.Utilities".
    const std::string& Name() const { return name_; }

    /// Adds a static method, `descriptor` "(Ljava/lang/String;Z)V". The body's result must fit the declared
    /// result type (null for void). A malformed descriptor, an empty body or a second member with the same
    /// name and descriptor throws lang::ArgumentException.
    JavaClassDefinition& DefineStatic(std::string name, std::string_view descriptor, StaticBody body);
    /// Adds an instance method; the body gets the object it is called on.
    JavaClassDefinition& DefineMethod(std::string name, std::string_view descriptor, MethodBody body);
    /// Adds a static field of type `type` ("Ljava/lang/String;", "I"), read through `getter` on every read.
    JavaClassDefinition& DefineStaticField(std::string name, std::string_view type, FieldGetter getter);

    /// The first static (or instance) method named `name` whose parameters accept `args` and whose result
    /// fits `result`, or nullptr.
    const Member* FindMethod(bool isStatic, std::string_view name, const JavaArgs& args,
                             std::string_view result) const;
    const Member* FindField(std::string_view name, std::string_view type) const;
    /// Whether any method (static or not) has this name.
    bool HasMethodNamed(std::string_view name) const;

  private:
    void CheckUnique(const std::vector<Member>& members, const Member& member) const;

    std::string name_;
    std::vector<Member> staticMethods_;
    std::vector<Member> methods_;
    std::vector<Member> fields_;
};

}  // namespace android
