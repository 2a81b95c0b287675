#pragma once
// Private to the engine library: the input state of one engine (an EngineModule, made with the engine) and
// its input phase (the engine's OnInput hook). Input.h describes what it does; Input, ScriptedInput and the
// desktop window reach it here.

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/input/InputEvent.h"
#include "platform/engine/input/OrthographicPointerCamera.h"
#include "platform/engine/input/Touch.h"
#include "platform/lang/Event.h"

namespace engine {

class Collider2D;
class IPointerRaycaster;

class InputSystem final {
  public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(Engine& engine);
    ~InputSystem();

    /// The running engine's input; InvalidOperationException without one or off the main thread.
    static InputSystem& Require(const char* caller);

    /// Queued for the next input phase.
    void Enqueue(const InputEvent& event);
    /// Queued once the real time since start-up reaches `realTime` seconds.
    void Schedule(double realTime, const InputEvent& event);

    bool KeyHeld(KeyCode key) const { return keys_[Index(key)].held; }
    bool KeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool KeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool AnyHeld() const;
    bool MouseHeld(int button) const { return mouse_[button].held; }
    bool MouseDown(int button) const { return mouse_[button].down; }
    bool MouseUp(int button) const { return mouse_[button].up; }
    Vector2 MousePosition() const { return mousePosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    lang::Subscription AddRaycaster(IPointerRaycaster& raycaster);
    lang::Subscription UseCamera(IPointerCamera& camera);
    OrthographicPointerCamera& DefaultCamera() { return defaultCamera_; }

    /// The collider a press at this screen point would reach (ignoring the user interface), or null.
    Collider2D* ColliderAt(Vector2 screenPosition);

  private:
    struct Switch {
        bool held = false, down = false, up = false;
    };
    struct Registry {
        std::vector<IPointerRaycaster*> raycasters;
        std::vector<IPointerCamera*> cameras;
    };
    struct Timed {
        double due = 0.0;
        InputEvent event;
    };
    enum class PressTarget { None, Interface, Collider };

    template <class T>
    lang::Subscription Register(std::vector<T*> Registry::*list, T& item);
    static int Index(KeyCode key);
    void RunInputPhase();
    void Apply(const InputEvent& event);
    void Press(Vector2 screenPosition);
    void Release(Vector2 screenPosition);
    void MovePress(Vector2 screenPosition);
    /// The raycaster that took the current press, while it is still registered.
    IPointerRaycaster* PressingRaycaster() const;
    void SetButton(int button, bool held);
    /// The registered camera, else the main camera (through `mainCamera_`), else the default one.
    const IPointerCamera& PointerCamera();

    std::array<Switch, kKeyCodeCount> keys_{};
    std::array<Switch, kMouseButtons> mouse_{};
    bool edges_ = false;  ///< a down or up is set somewhere (cleared at the next input phase)
    Vector2 mousePosition_;
    std::vector<Touch> touches_;
    std::vector<Vector2> touchStarts_;  ///< each touch's position at the start of the frame
    std::vector<int> ignoredFingers_;   ///< put down while multi-touch was off and another finger was down
    int primaryFinger_ = -1;            ///< the finger that drives the left mouse button, or -1
    std::vector<InputEvent> queue_;
    std::deque<Timed> timed_;  ///< sorted by due time
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
    OrthographicPointerCamera defaultCamera_;
    std::unique_ptr<IPointerCamera> mainCamera_;  ///< maps through Camera::Main() at the time of the press
    PressTarget pressTarget_ = PressTarget::None;
    Ref<Collider2D> pressed_;
    IPointerRaycaster* pressRaycaster_ = nullptr;  ///< compared with the registry before each use
    lang::Subscription inputHook_;
    lang::Subscription windowEvents_;
};

}  // namespace engine
