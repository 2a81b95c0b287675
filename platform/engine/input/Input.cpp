/*
 * Forwards the static input calls to the InputSystem, which holds the keys, buttons, touches,
 * raycasters and cameras. Each call obtains it through InputSystem::Require, passing its own name.
 * Only argument checks and small conversions happen here, so button numbers and touch indices are
 * verified before they reach the stored state.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/input/InputSystem.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

// Returns the button unchanged so the check can sit inside the call's argument list; -1 and
// kMouseButtons itself are both refused.
int CheckButton(int button) {
    if (button < 0 || button >= InputSystem::kMouseButtons)
        throw lang::ArgumentOutOfRangeException(
            "button", "Input: mouse buttons are 0 (left), 1 (right) and 2 (middle).");
    return button;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return InputSystem::Require("Input::GetKey").KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Require("Input::GetKeyDown").KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Require("Input::GetKeyUp").KeyUp(key);
}
bool Input::AnyKey() {
    return InputSystem::Require("Input::AnyKey").AnyHeld();
}

bool Input::GetMouseButton(int button) {
    return InputSystem::Require("Input::GetMouseButton").MouseHeld(CheckButton(button));
}
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Require("Input::GetMouseButtonDown").MouseDown(CheckButton(button));
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Require("Input::GetMouseButtonUp").MouseUp(CheckButton(button));
}

Vector3 Input::MousePosition() {
    return Vector3(InputSystem::Require("Input::MousePosition").MousePosition());
}

int Input::TouchCount() {
    return static_cast<int>(InputSystem::Require("Input::TouchCount").Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Require("Input::GetTouch").Touches();
    // The size is cast to int so that a negative index is compared as signed. With two touches, 0
    // and 1 pass and 2 throws; with none, every index throws.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw lang::ArgumentOutOfRangeException("index", "Input: there is no touch at that index.");
    // Returned by value, so the caller's Touch stays as it was when the list changes.
    return touches[static_cast<size_t>(index)];
}

// The raycaster is abstract and passed by reference, so the caller keeps ownership and must keep
// it alive until the subscription ends.
lang::Subscription Input::AddPointerRaycaster(IPointerRaycaster& raycaster) {
    return InputSystem::Require("Input::AddPointerRaycaster").AddRaycaster(raycaster);
}

// The same lifetime rule holds for the camera.
lang::Subscription Input::UsePointerCamera(IPointerCamera& camera) {
    return InputSystem::Require("Input::UsePointerCamera").UseCamera(camera);
}

void Input::RegisterTypes() {
    lang::TypeRegistry::Register<KeyCode>();
}

OrthographicPointerCamera& Input::DefaultPointerCamera() {
    return InputSystem::Require("Input::DefaultPointerCamera").DefaultCamera();
}

}  // namespace engine
