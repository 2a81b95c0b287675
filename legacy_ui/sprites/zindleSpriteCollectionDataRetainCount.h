#pragma once
// Registers components as users of a sprite collection; an absent collection is ignored.

namespace engine {
class Object;
}  // namespace engine

namespace legacy_ui {

class zindleSpriteCollectionData;

class zindleSpriteCollectionDataRetainCount {
  public:
    static void AddRetain(zindleSpriteCollectionData* collection, const engine::Object& sender);
    static void RemoveRetain(zindleSpriteCollectionData* collection, const engine::Object& sender);
};

}  // namespace legacy_ui
