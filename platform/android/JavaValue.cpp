#include "platform/android/JavaValue.h"

#include <ostream>
#include <sstream>

#include "platform/android/JavaDescriptor.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaProxy.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/NumberText.h"

namespace android {

namespace {

const char* KindName(JavaValue::Kind kind) {
    switch (kind) {
        case JavaValue::Kind::Null:
            return "null";
        case JavaValue::Kind::Boolean:
            return "boolean";
        case JavaValue::Kind::Int:
            return "int";
        case JavaValue::Kind::Long:
            return "long";
        case JavaValue::Kind::Float:
            return "float";
        case JavaValue::Kind::String:
            return "String";
        case JavaValue::Kind::StringArray:
            return "String[]";
        case JavaValue::Kind::Proxy:
            return "proxy";
        case JavaValue::Kind::Object:
            return "object";
    }
    return "?";
}

[[noreturn]] void ThrowWrongKind(JavaValue::Kind wanted, JavaValue::Kind actual) {
    throw lang::InvalidCastException(std::string("A Java ") + KindName(actual) + " value cannot be read as " +
                                     KindName(wanted) + ".");
}

std::string Quote(const JavaString& text) {
    return text ? "\"" + *text + "\"" : "null";
}

}  // namespace

JavaValue::JavaValue(const char* value) {
    if (value) value_ = std::string(value);
}

JavaValue::JavaValue(JavaString value) {
    if (value) value_ = std::move(*value);
}

JavaValue::JavaValue(const std::vector<std::string>& value)
    : value_(JavaStringArray(value.begin(), value.end())) {}

JavaValue::JavaValue(std::optional<JavaStringArray> value) {
    if (value) value_ = std::move(*value);
}

void JavaValue::SetProxy(JavaProxyRef proxy) {
    if (proxy) value_ = std::move(proxy);
}

void JavaValue::SetObject(JavaObjectRef object) {
    if (object) value_ = std::move(object);
}

bool JavaValue::AsBool() const {
    if (ValueKind() != Kind::Boolean) ThrowWrongKind(Kind::Boolean, ValueKind());
    return std::get<bool>(value_);
}

int32_t JavaValue::AsInt() const {
    if (ValueKind() != Kind::Int) ThrowWrongKind(Kind::Int, ValueKind());
    return std::get<int32_t>(value_);
}

int64_t JavaValue::AsLong() const {
    if (ValueKind() != Kind::Long) ThrowWrongKind(Kind::Long, ValueKind());
    return std::get<int64_t>(value_);
}

float JavaValue::AsFloat() const {
    if (ValueKind() != Kind::Float) ThrowWrongKind(Kind::Float, ValueKind());
    return std::get<float>(value_);
}

JavaString JavaValue::AsString() const {
    if (IsNull()) return std::nullopt;
    if (ValueKind() != Kind::String) ThrowWrongKind(Kind::String, ValueKind());
    return std::get<std::string>(value_);
}

std::optional<JavaStringArray> JavaValue::AsStringArray() const {
    if (IsNull()) return std::nullopt;
    if (ValueKind() != Kind::StringArray) ThrowWrongKind(Kind::StringArray, ValueKind());
    return std::get<JavaStringArray>(value_);
}

JavaProxyRef JavaValue::AsProxy() const {
    if (IsNull()) return nullptr;
    if (ValueKind() != Kind::Proxy) ThrowWrongKind(Kind::Proxy, ValueKind());
    return std::get<JavaProxyRef>(value_);
}

JavaObjectRef JavaValue::AsObject() const {
    if (IsNull()) return nullptr;
    if (ValueKind() != Kind::Object) ThrowWrongKind(Kind::Object, ValueKind());
    return std::get<JavaObjectRef>(value_);
}

std::string JavaValue::Descriptor() const {
    switch (ValueKind()) {
        case Kind::Null:
            return std::string(JavaDescriptor::Object);
        case Kind::Boolean:
            return "Z";
        case Kind::Int:
            return "I";
        case Kind::Long:
            return "J";
        case Kind::Float:
            return "F";
        case Kind::String:
            return std::string(JavaDescriptor::String);
        case Kind::StringArray:
            return "[" + std::string(JavaDescriptor::String);
        case Kind::Proxy:
            return JavaDescriptor::OfClass(std::get<JavaProxyRef>(value_)->InterfaceName());
        case Kind::Object:
            return JavaDescriptor::OfClass(std::get<JavaObjectRef>(value_)->ClassName());
    }
    return std::string(JavaDescriptor::Object);
}

std::string JavaValue::ToString() const {
    switch (ValueKind()) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return std::get<bool>(value_) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<int32_t>(value_));
        case Kind::Long:
            return std::to_string(std::get<int64_t>(value_)) + "L";
        case Kind::Float:
            return lang::NumberText::ToString(std::get<float>(value_)) + "f";
        case Kind::String:
            return Quote(std::get<std::string>(value_));
        case Kind::StringArray: {
            std::string text = "[";
            const auto& items = std::get<JavaStringArray>(value_);
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) text += ", ";
                text += Quote(items[i]);
            }
            return text + "]";
        }
        case Kind::Proxy:
            return "proxy(" + std::get<JavaProxyRef>(value_)->InterfaceName() + ")";
        case Kind::Object:
            return "object(" + std::get<JavaObjectRef>(value_)->ClassName() + ")";
    }
    return "?";
}

std::string ToString(const JavaArgs& args) {
    std::string text = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i].ToString();
    }
    return text + ")";
}

std::ostream& operator<<(std::ostream& out, const JavaValue& value) {
    return out << value.ToString();
}

}  // namespace android
