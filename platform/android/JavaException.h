#pragma once
// A Java exception reaching native code: a class or method that does not exist, or an exception the Java
// side threw. The message reads as Java prints it, "java.lang.ClassNotFoundException: com.kendral.X.X",
// so whoever catches it can surface it unchanged.

#include <string>

#include "platform/lang/Exceptions.h"

namespace android {

class JavaException : public lang::Exception {
  public:
    /// `javaClass` is the Java exception's class ("java.lang.NoSuchMethodError"); `detail` its message.
    JavaException(std::string javaClass, std::string detail)
        : lang::Exception(detail.empty() ? javaClass : javaClass + ": " + detail),
          javaClass_(std::move(javaClass)),
          detail_(std::move(detail)) {}
    const char* TypeName() const override { return "JavaException"; }

    const std::string& JavaClassName() const { return javaClass_; }
    const std::string& Detail() const { return detail_; }

  private:
    std::string javaClass_;
    std::string detail_;
};

}  // namespace android
