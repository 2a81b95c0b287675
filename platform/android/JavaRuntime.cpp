#include "platform/android/JavaRuntime.h"

#include "platform/android/JavaDescriptor.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaProxy.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace android {

std::atomic<JavaRuntime*> JavaRuntime::current_{nullptr};

namespace {

constexpr const char* NotAttachedMessage =
    "The calling thread is not attached to the Java runtime; attach it with AttachCurrentThread first.";

}  // namespace

JavaRuntime::JavaRuntime() : mainThread_(std::this_thread::get_id()) {
    JavaRuntime* expected = nullptr;
    if (!current_.compare_exchange_strong(expected, this)) {
        throw lang::InvalidOperationException(
            "A Java runtime is running already; only one may run at a time.");
    }
}

JavaRuntime::~JavaRuntime() {
    // Callbacks still running may call back into the runtime, so it stays current until the thread is gone.
    thread_.Stop();
    JavaRuntime* self = this;
    current_.compare_exchange_strong(self, nullptr);
}

JavaRuntime& JavaRuntime::Current() {
    JavaRuntime* runtime = current_.load();
    if (!runtime)
        throw lang::InvalidOperationException(
            "No Java runtime is running; create an android::Device (or a JavaRuntime) on the main thread "
            "first.");
    return *runtime;
}

JavaRuntime* JavaRuntime::TryCurrent() {
    return current_.load();
}

std::string JavaRuntime::ScriptKey(std::string_view className, std::string_view method) {
    std::string key(className);
    key += '#';
    key += method;
    return key;
}

// ---- classes ----

JavaClassDefinition& JavaRuntime::DefineClass(std::string fullName) {
    if (fullName.empty()) throw lang::ArgumentException("A Java class needs a name.", "fullName");
    std::lock_guard lock(mutex_);
    if (classes_.contains(fullName))
        throw lang::ArgumentException("The Java class " + fullName + " is defined already.", "fullName");
    auto definition = std::make_unique<JavaClassDefinition>(fullName);
    JavaClassDefinition& result = *definition;
    classes_.emplace(std::move(fullName), std::move(definition));
    return result;
}

bool JavaRuntime::HasClass(std::string_view fullName) const {
    std::lock_guard lock(mutex_);
    return classes_.find(fullName) != classes_.end();
}

const JavaClassDefinition& JavaRuntime::RequireClass(std::string_view className) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(className);
    if (it == classes_.end()) throw JavaException("java.lang.ClassNotFoundException", std::string(className));
    return *it->second;
}

// ---- threads ----

bool JavaRuntime::IsAttached(std::thread::id thread) const {
    if (thread == mainThread_ || thread == thread_.Id()) return true;
    std::lock_guard lock(mutex_);
    return attached_.contains(thread);
}

void JavaRuntime::AttachCurrentThread() {
    const auto id = std::this_thread::get_id();
    if (id == mainThread_ || id == thread_.Id()) return;
    std::lock_guard lock(mutex_);
    if (attached_.insert(id).second) attachHistory_.push_back({id, true});
}

void JavaRuntime::DetachCurrentThread() {
    const auto id = std::this_thread::get_id();
    if (id == mainThread_ || id == thread_.Id())
        throw lang::InvalidOperationException(
            "The main thread and the Java thread stay attached to the Java runtime; they cannot be "
            "detached.");
    std::lock_guard lock(mutex_);
    if (attached_.erase(id) == 0)
        throw lang::InvalidOperationException(
            "DetachCurrentThread: the calling thread is not attached to the Java runtime.");
    attachHistory_.push_back({id, false});
}

std::vector<AttachEvent> JavaRuntime::AttachHistory() const {
    std::lock_guard lock(mutex_);
    return attachHistory_;
}

void JavaRuntime::RequireAttached() const {
    if (!IsAttached()) throw lang::InvalidOperationException(NotAttachedMessage);
}

void JavaRuntime::PostProxyCall(JavaProxyRef proxy, std::string method, JavaArgs args) {
    if (!proxy) return;
    thread_.Post([proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
        proxy->Invoke(method, args);
    });
}

// ---- scripts and records ----

void JavaRuntime::Script(std::string className, std::string method, ScriptHandler handler) {
    if (!handler) throw lang::ArgumentNullException("handler");
    std::lock_guard lock(mutex_);
    auto it = classes_.find(className);
    if (it == classes_.end())
        throw lang::ArgumentException("No Java class " + className + " to script.", "className");
    if (!it->second->HasMethodNamed(method))
        throw lang::ArgumentException("No Java method " + method + " in class " + className + " to script.",
                                      "method");
    scripts_[ScriptKey(className, method)] = std::move(handler);
}

void JavaRuntime::ClearScript(std::string_view className, std::string_view method) {
    std::lock_guard lock(mutex_);
    scripts_.erase(ScriptKey(className, method));
}

std::vector<JavaCall> JavaRuntime::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCall> JavaRuntime::CallsTo(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> found;
    for (const auto& call : calls_)
        if (call.name == name && call.kind != JavaCallKind::FindClass) found.push_back(call);
    return found;
}

void JavaRuntime::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void JavaRuntime::Record(JavaCall call) {
    call.thread = std::this_thread::get_id();
    call.attached = IsAttached(call.thread);
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

// ---- calls ----

void JavaRuntime::OpenClass(std::string_view className) {
    Record({JavaCallKind::FindClass, std::string(className), {}, {}, {}, {}, false});
    RequireAttached();
    RequireClass(className);
}

JavaValue JavaRuntime::Run(const JavaClassDefinition& cls, const JavaClassDefinition::Member& member,
                           JavaObject* self, const JavaArgs& args) {
    ScriptHandler script;
    {
        std::lock_guard lock(mutex_);
        auto it = scripts_.find(ScriptKey(cls.Name(), member.name));
        if (it != scripts_.end()) script = it->second;
    }
    JavaValue result = script ? script(args)
                       : self ? member.methodBody(*self, args)
                              : member.staticBody(args);
    const bool fits = member.result == "V" ? result.IsNull() : JavaDescriptor::Accepts(member.result, result);
    if (!fits)
        throw lang::InvalidOperationException("The Java method " + cls.Name() + "." + member.name +
                                              member.descriptor + " gave " + result.ToString() +
                                              ", which is not of its result type.");
    return result;
}

JavaValue JavaRuntime::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                  std::string_view result) {
    Record({JavaCallKind::StaticMethod,
            std::string(className),
            std::string(method),
            JavaDescriptor::OfCall(args, result),
            args,
            {},
            false});
    RequireAttached();
    const JavaClassDefinition& cls = RequireClass(className);
    const auto* member = cls.FindMethod(true, method, args, result);
    if (!member)
        throw JavaException("java.lang.NoSuchMethodError",
                            "no static method \"" + JavaDescriptor::OfClass(className) + "." +
                                std::string(method) + JavaDescriptor::OfCall(args, result) + "\"");
    return Run(cls, *member, nullptr, args);
}

JavaValue JavaRuntime::CallMethod(JavaObject& self, std::string_view method, const JavaArgs& args,
                                  std::string_view result) {
    Record({JavaCallKind::Method,
            self.ClassName(),
            std::string(method),
            JavaDescriptor::OfCall(args, result),
            args,
            {},
            false});
    RequireAttached();
    const JavaClassDefinition& cls = RequireClass(self.ClassName());
    const auto* member = cls.FindMethod(false, method, args, result);
    if (!member)
        throw JavaException("java.lang.NoSuchMethodError",
                            "no non-static method \"" + JavaDescriptor::OfClass(self.ClassName()) + "." +
                                std::string(method) + JavaDescriptor::OfCall(args, result) + "\"");
    return Run(cls, *member, &self, args);
}

JavaValue JavaRuntime::GetStaticField(std::string_view className, std::string_view field,
                                      std::string_view type) {
    Record({JavaCallKind::StaticField,
            std::string(className),
            std::string(field),
            std::string(type),
            {},
            {},
            false});
    RequireAttached();
    const JavaClassDefinition& cls = RequireClass(className);
    const auto* member = cls.FindField(field, type);
    if (!member)
        throw JavaException("java.lang.NoSuchFieldError", "no \"" + std::string(type) + "\" field \"" +
                                                              std::string(field) + "\" in class \"" +
                                                              JavaDescriptor::OfClass(className) +
                                                              "\" or its superclasses");
    JavaValue value = member->getter();
    if (!JavaDescriptor::Accepts(member->result, value))
        throw lang::InvalidOperationException("The Java field " + cls.Name() + "." + member->name + " gave " +
                                              value.ToString() + ", which is not of its type.");
    return value;
}

}  // namespace android
