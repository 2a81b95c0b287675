#pragma once
// A loaded scene, by handle. A Scene value stays valid to hold after its scene is unloaded; it then reads
// as not loaded, with an empty name and no roots.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    Scene() = default;
    /// True for a scene that was loaded at some time (even if it is unloaded now).
    bool IsValid() const { return handle_ != 0; }
    bool IsLoaded() const;
    std::string Name() const;
    int Handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

  private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

}  // namespace engine
