/*
 * Builds the Java class names for the static calls and sets the registered name of Utilities.
 */
#include "framework/android/QroAndroidJavaSingletone.h"

#include "framework/android/Utilities.h"

namespace framework {

// "QroActivity" gives "com.kendral.QroActivity.QroActivity".
std::string KendralJavaClassName(std::string_view className) {
    std::string name(className);
    return "com.kendral." + name + "." + name;
}

void DescribeType(lang::TypeBuilder<Utilities>& t) {
    t.Named("Modules.Android.Utilities");
}

}  // namespace framework
