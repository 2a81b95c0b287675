#include "platform/android/JavaDescriptor.h"

#include "platform/lang/Exceptions.h"

namespace android {

namespace {

// Length of the one type at the start of `text`, or 0 when it is not a type.
size_t TypeLength(std::string_view text, bool allowVoid) {
    size_t i = 0;
    while (i < text.size() && text[i] == '[') ++i;
    if (i == text.size()) return 0;
    const bool array = i > 0;
    switch (text[i]) {
        case 'Z':
        case 'B':
        case 'C':
        case 'S':
        case 'I':
        case 'J':
        case 'F':
        case 'D':
            return i + 1;
        case 'V':
            return allowVoid && !array ? i + 1 : 0;
        case 'L': {
            size_t end = text.find(';', i);
            if (end == std::string_view::npos || end == i + 1) return 0;
            return end + 1;
        }
        default:
            return 0;
    }
}

[[noreturn]] void ThrowMalformed(std::string_view descriptor) {
    throw lang::ArgumentException("Malformed JNI descriptor \"" + std::string(descriptor) + "\".",
                                  "descriptor");
}

}  // namespace

std::string JavaDescriptor::OfClass(std::string_view className) {
    std::string text = "L";
    for (char c : className) text += c == '.' ? '/' : c;
    return text + ";";
}

JavaDescriptor::Method JavaDescriptor::ParseMethod(std::string_view descriptor) {
    if (descriptor.empty() || descriptor.front() != '(') ThrowMalformed(descriptor);
    Method method;
    size_t at = 1;
    while (at < descriptor.size() && descriptor[at] != ')') {
        size_t length = TypeLength(descriptor.substr(at), false);
        if (length == 0) ThrowMalformed(descriptor);
        method.parameters.emplace_back(descriptor.substr(at, length));
        at += length;
    }
    if (at == descriptor.size()) ThrowMalformed(descriptor);
    std::string_view result = descriptor.substr(at + 1);
    if (TypeLength(result, true) != result.size() || result.empty()) ThrowMalformed(descriptor);
    method.result = std::string(result);
    return method;
}

void JavaDescriptor::CheckType(std::string_view type, bool allowVoid) {
    if (type.empty() || TypeLength(type, allowVoid) != type.size()) ThrowMalformed(type);
}

bool JavaDescriptor::IsReference(std::string_view type) {
    return !type.empty() && (type.front() == 'L' || type.front() == '[');
}

bool JavaDescriptor::Accepts(std::string_view type, const JavaValue& value) {
    if (value.IsNull()) return IsReference(type);
    const std::string actual = value.Descriptor();
    return actual == type || (type == Object && IsReference(actual));
}

bool JavaDescriptor::ResultFits(std::string_view requested, std::string_view declared) {
    if (requested == declared) return true;
    return requested == Object && !declared.empty() && declared.front() == 'L' && declared != String;
}

std::string JavaDescriptor::OfCall(const JavaArgs& args, std::string_view result) {
    std::string text = "(";
    for (const auto& arg : args) text += arg.Descriptor();
    return text + ")" + std::string(result);
}

}  // namespace android
