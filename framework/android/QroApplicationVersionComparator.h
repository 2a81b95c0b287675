#pragma once
// Whether the installed game is the newest the store offers, as the Java activity's update check says.
namespace framework {

class QroApplicationVersionComparator {
  public:
    /// Not QroActivity::IsNeedUpdate(); Java failures pass to the caller.
    static bool IsCurrentGameVersionLatest();
};

}  // namespace framework
