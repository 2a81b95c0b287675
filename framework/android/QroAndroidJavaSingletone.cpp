#include "framework/android/QroAndroidJavaSingletone.h"

namespace framework {

std::string KendralJavaClassName(std::string_view className) {
    std::string name(className);
    return "com.kendral." + name + "." + name;
}

}  // namespace framework
