#pragma once
// One value crossing the Java bridge: null, boolean, int, long, float, String, String[], a proxy of a
// callback interface, or a handle to a Java object. Java Strings and the elements of a String[] may be
// null, so texts are optional. Each value knows its JNI type descriptor ("Z", "I", "Ljava/lang/String;"),
// which is how the runtime finds the method overload a call means.
//
// `JavaType<T>` maps the C++ types the bridge uses to their descriptors and reads them back:
//   void "V", bool "Z", int32_t "I", int64_t "J", float "F",
//   JavaString and std::string "Ljava/lang/String;" (std::string reads null as empty text),
//   JavaStringArray and std::optional<JavaStringArray> "[Ljava/lang/String;" (the first reads null as empty),
//   JavaObjectRef "Ljava/lang/Object;" (any object).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace android {

class JavaProxy;
class JavaObject;

using JavaString = std::optional<std::string>;
using JavaStringArray = std::vector<JavaString>;
using JavaProxyRef = std::shared_ptr<JavaProxy>;
using JavaObjectRef = std::shared_ptr<JavaObject>;

class JavaValue {
  public:
    enum class Kind { Null, Boolean, Int, Long, Float, String, StringArray, Proxy, Object };

    /// Null.
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(std::nullopt_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(int32_t value) : value_(value) {}
    JavaValue(int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::string_view value) : value_(std::string(value)) {}
    /// A null pointer gives null.
    JavaValue(const char* value);
    /// No text gives null.
    JavaValue(JavaString value);
    JavaValue(JavaStringArray value) : value_(std::move(value)) {}
    JavaValue(const std::vector<std::string>& value);
    /// No array gives null.
    JavaValue(std::optional<JavaStringArray> value);
    /// A null pointer gives null.
    template <class P>
    requires std::is_base_of_v<JavaProxy, P> JavaValue(std::shared_ptr<P> proxy);
    template <class O>
    requires std::is_base_of_v<JavaObject, O> JavaValue(std::shared_ptr<O> object);
    /// Other C++ types (double, unsigned, size_t, long long) have no Java type here: convert them first,
    /// so no value changes its Java type by accident.
    template <class T>
    JavaValue(T) = delete;

    Kind ValueKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return ValueKind() == Kind::Null; }

    /// Each reads one kind and throws lang::InvalidCastException for another. The reference kinds read
    /// null as no value.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    JavaString AsString() const;
    std::optional<JavaStringArray> AsStringArray() const;
    JavaProxyRef AsProxy() const;
    JavaObjectRef AsObject() const;
    /// The value as the C++ type T of `JavaType<T>`.
    template <class T>
    std::remove_cvref_t<T> As() const;

    /// The JNI descriptor of the value's type; null, which fits every reference type, gives
    /// "Ljava/lang/Object;".
    std::string Descriptor() const;
    /// Java-like text for logs and test messages: "text" quoted, null, 5, 5L, 1.5f, true, ["a", null],
    /// proxy(<interface>), object(<class>).
    std::string ToString() const;

    /// Texts and arrays by content; proxies and objects by identity.
    friend bool operator==(const JavaValue& a, const JavaValue& b) { return a.value_ == b.value_; }

  private:
    void SetProxy(JavaProxyRef proxy);
    void SetObject(JavaObjectRef object);

    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, JavaStringArray, JavaProxyRef,
                 JavaObjectRef>
        value_;
};

/// Arguments of one Java call, in order.
using JavaArgs = std::vector<JavaValue>;

/// "(a, b, c)" with each value's ToString.
std::string ToString(const JavaArgs& args);
/// Prints ToString (test messages).
std::ostream& operator<<(std::ostream& out, const JavaValue& value);

template <class T>
struct JavaType;

template <>
struct JavaType<void> {
    static constexpr std::string_view Descriptor = "V";
};
template <>
struct JavaType<bool> {
    static constexpr std::string_view Descriptor = "Z";
    static bool From(const JavaValue& v) { return v.AsBool(); }
};
template <>
struct JavaType<int32_t> {
    static constexpr std::string_view Descriptor = "I";
    static int32_t From(const JavaValue& v) { return v.AsInt(); }
};
template <>
struct JavaType<int64_t> {
    static constexpr std::string_view Descriptor = "J";
    static int64_t From(const JavaValue& v) { return v.AsLong(); }
};
template <>
struct JavaType<float> {
    static constexpr std::string_view Descriptor = "F";
    static float From(const JavaValue& v) { return v.AsFloat(); }
};
template <>
struct JavaType<JavaString> {
    static constexpr std::string_view Descriptor = "Ljava/lang/String;";
    static JavaString From(const JavaValue& v) { return v.AsString(); }
};
template <>
struct JavaType<std::string> {
    static constexpr std::string_view Descriptor = "Ljava/lang/String;";
    static std::string From(const JavaValue& v) { return v.AsString().value_or(std::string()); }
};
template <>
struct JavaType<std::optional<JavaStringArray>> {
    static constexpr std::string_view Descriptor = "[Ljava/lang/String;";
    static std::optional<JavaStringArray> From(const JavaValue& v) { return v.AsStringArray(); }
};
template <>
struct JavaType<JavaStringArray> {
    static constexpr std::string_view Descriptor = "[Ljava/lang/String;";
    static JavaStringArray From(const JavaValue& v) { return v.AsStringArray().value_or(JavaStringArray()); }
};
template <>
struct JavaType<JavaObjectRef> {
    static constexpr std::string_view Descriptor = "Ljava/lang/Object;";
    static JavaObjectRef From(const JavaValue& v) { return v.AsObject(); }
};

// ---- inline bodies ----

template <class P>
requires std::is_base_of_v<JavaProxy, P> JavaValue::JavaValue(std::shared_ptr<P> proxy) {
    SetProxy(std::move(proxy));
}

template <class O>
requires std::is_base_of_v<JavaObject, O> JavaValue::JavaValue(std::shared_ptr<O> object) {
    SetObject(std::move(object));
}

template <class T>
std::remove_cvref_t<T> JavaValue::As() const {
    return JavaType<std::remove_cvref_t<T>>::From(*this);
}

}  // namespace android
