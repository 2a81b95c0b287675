#pragma once
// The main menu from its shipped template, on its own (no level behind it), headless on the manual clock.
// ShowMenu brings it in and waits out its slides; the helpers find its parts by path.

#include <string>

#include "game/core/profile/Player.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

class MenuFixture : public ShellFixture {
  protected:
    explicit MenuFixture(bool drawn = false) : ShellFixture(drawn) {}

    /// The one event system, as the first scene has it, when no first scene was made.
    static void EnsureEventSystem() {
        if (!engine::EventSystem::Current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    UIPlayerMenu* ShowMenu() {
        EnsureEventSystem();
        UIPlayerMenu* menu = UIPlayerMenu::Template.Instance();
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return nullptr;
        }
        menu->Show([this](const UnitResult&) { ++closed; }, [this] { ++showed; });
        StepSeconds(0.6f);
        return menu;
    }

    /// The menu's object at `path` below its root; null (a failure) when it is not there.
    engine::GameObject* Part(const std::string& path) {
        UIPlayerMenu* menu = UIPlayerMenu::Template.Instance();
        engine::Transform* found = menu ? menu->GetTransform()->Find(path) : nullptr;
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? found->GetGameObject() : nullptr;
    }

    template <class T>
    T* PartOf(const std::string& path) {
        engine::GameObject* object = Part(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    int closed = 0;
    int showed = 0;
};

}  // namespace game::testing
