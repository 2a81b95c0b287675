#pragma once
// Objects with an explicit release step. Owners that capture objects for disposal (the service container's
// scopes) call Dispose once, in reverse order of capture; destructors stay free of such work.

namespace lang {

template <class T>
class TypeBuilder;

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    /// Releases what the object holds. Its owner calls it once; the object is not used afterwards.
    virtual void Dispose() = 0;
};

void DescribeType(TypeBuilder<IDisposable>& t);

}  // namespace lang
