#pragma once
// What the update manager needs of a queued toolkit text mesh: its commit, which fails while it cannot
// build yet (no font), so it is tried again at the next flush.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IZindleCommit {
  public:
    virtual ~IZindleCommit() = default;
    /// Builds the queued changes; false when it could not yet.
    virtual bool DoCommit() = 0;
};

/// "LegacyUI.IZindleCommit".
void DescribeType(lang::TypeBuilder<IZindleCommit>& t);

}  // namespace legacy_ui
