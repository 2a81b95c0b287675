#pragma once
// A headless engine stepped one fixed step per frame, with helpers to build bodies and a component that
// records every contact and press callback of its object into a shared journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ICollisionHandler2D.h"
#include "platform/engine/physics/ITriggerHandler2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/testing/EngineFixture.h"

namespace physicstest {

using Journal = std::vector<std::string>;

/// Records "<object>.<callback>(<other object>)"; `react` runs after recording, inside the callback.
class ContactLog : public engine::Behaviour,
                   public engine::ITriggerHandler2D,
                   public engine::ICollisionHandler2D,
                   public engine::IMouseHandler {
  public:
    Journal* journal = nullptr;
    std::string label;  ///< written instead of the object's name when set
    std::function<void(ContactLog&, const std::string& callback, engine::Collider2D* other)> react;
    std::vector<engine::Collision2D> collisions;  ///< copies of what the collision callbacks got

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", &other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Note("CollisionExit", c.collider);
    }
    void OnMouseDown() override { Note("MouseDown", nullptr); }
    void OnMouseUp() override { Note("MouseUp", nullptr); }
    void OnMouseUpAsButton() override { Note("MouseUpAsButton", nullptr); }

  private:
    void Note(const std::string& callback, engine::Collider2D* other) {
        std::string entry = (label.empty() ? Name() : label) + "." + callback;
        bool mouse = callback.rfind("Mouse", 0) == 0;
        if (!mouse) entry += "(" + (other ? other->Name() : std::string("null")) + ")";
        if (journal) journal->push_back(entry);
        if (react) react(*this, callback, other);
    }
};

/// Holds the journal in a base listed before the engine fixture, so it outlives the engine's shutdown.
struct JournalHolder {
    Journal journal;
};

class PhysicsScene : public ::testing::Test,
                     protected JournalHolder,
                     protected engine::testing::EngineFixture {
  protected:
    static constexpr float kStep = 0.02f;  ///< one frame = one fixed step

    void Step(int frames = 1) { StepFrames(frames, kStep); }

    /// Journal entries of `frames` frames.
    Journal Record(int frames = 1) {
        journal.clear();
        Step(frames);
        return journal;
    }

    static engine::GameObject* Make(const std::string& name, engine::Vector2 position) {
        auto* g = engine::GameObject::Create(name);
        g->GetTransform()->SetPosition({position.x, position.y, 0.0f});
        return g;
    }
    static engine::Rigidbody2D* Body(engine::GameObject* g, engine::RigidbodyType2D type,
                                     float gravityScale = 1.0f) {
        auto* rb = g->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    static engine::BoxCollider2D* Box(engine::GameObject* g, engine::Vector2 size, bool trigger = false) {
        auto* c = g->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    static engine::CircleCollider2D* Circle(engine::GameObject* g, float radius, bool trigger = false) {
        auto* c = g->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    ContactLog* Log(engine::GameObject* g, std::string label = {}) {
        auto* log = g->AddComponent<ContactLog>();
        log->journal = &journal;
        log->label = std::move(label);
        return log;
    }
    static engine::Vector2 PositionOf(engine::GameObject* g) {
        return engine::Vector2(g->GetTransform()->Position());
    }
    static void MoveBy(engine::GameObject* g, engine::Vector2 d) {
        g->GetTransform()->SetPosition(g->GetTransform()->Position() + engine::Vector3(d));
    }
};

/// How many entries of the journal equal `entry`.
inline int Count(const Journal& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry;
    return n;
}

}  // namespace physicstest
