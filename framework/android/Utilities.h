#pragma once
// Names the makers' Java utilities class for the Java bridge, "com.kendral.Utilities.Utilities"
// (QroAndroidJavaSingletone<Utilities>); it has nothing of its own.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace framework {

class Utilities {};

/// "Modules.Android.Utilities".
void DescribeType(lang::TypeBuilder<Utilities>& t);

}  // namespace framework
