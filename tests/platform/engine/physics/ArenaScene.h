#pragma once
// The arena's physics at full load, shared by the whole-scene test and the physics benchmark: walls round a
// 12.4 x 15 field, 20 obstacle bars (half of them sliding by their transforms), a figure hanging from a
// hook on a rope of 10 hinged links and held at its rest place by a point spring, and 200 shells (kinematic
// trigger circles; another count if asked) flying up through all of it, moved by their transforms every frame
// and sent back to the bottom when they leave the top. Build it inside a running headless engine.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/ITriggerHandler2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SpringJoint2D.h"
#include "platform/engine/time/Time.h"

namespace physicstest {

struct ArenaCounts {
    int shellEnters = 0;  ///< trigger enters heard by shells
};

/// Counts what a shell meets.
class ShellProbe final : public engine::Behaviour, public engine::ITriggerHandler2D {
  public:
    ArenaCounts* counts = nullptr;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++counts->shellEnters; }
};

/// Moves the shells and the sliding obstacles each frame, as the game's components do.
class ArenaMover final : public engine::Behaviour {
  public:
    std::vector<engine::Transform*> shells;
    std::vector<engine::Transform*> sliders;
    float shellSpeed = 12.0f;  ///< units per second
    float top = 8.0f, bottom = -6.0f;

  protected:
    void Update() override {
        float dt = engine::Time::DeltaTime();
        for (engine::Transform* t : shells) {
            engine::Vector3 p = t->Position();
            p.y += shellSpeed * dt;
            if (p.y > top) p.y = bottom;
            t->SetPosition(p);
        }
        phase_ += dt;
        for (size_t i = 0; i < sliders.size(); ++i) {
            engine::Vector3 p = sliders[i]->Position();
            p.x = 3.0f * std::sin(phase_ + static_cast<float>(i));
            sliders[i]->SetPosition(p);
        }
    }

  private:
    float phase_ = 0.0f;
};

struct ArenaScene {
    static constexpr int kShells = 200;
    static constexpr int kLinks = 10;
    static constexpr int kObstacles = 20;

    ArenaCounts counts;
    engine::Ref<engine::GameObject> figure;
    engine::Ref<engine::GameObject> hook;
    std::vector<engine::Ref<engine::GameObject>> links;
    std::vector<engine::Ref<engine::GameObject>> shells;

    void Build(int shellCount = kShells) {
        using engine::GameObject;
        using engine::RigidbodyType2D;
        auto place = [](GameObject* g, float x, float y) { g->GetTransform()->SetPosition({x, y, 0.0f}); };
        auto* mover = GameObject::Create("Mover")->AddComponent<ArenaMover>();

        struct Wall {
            float x, y, w, h;
        };
        for (Wall w : {Wall{-6.71f, 1.0f, 1.0f, 16.0f}, Wall{6.71f, 1.0f, 1.0f, 16.0f},
                       Wall{0.0f, -7.01f, 14.4f, 1.0f}}) {
            GameObject* g = GameObject::Create("Wall");
            place(g, w.x, w.y);
            g->AddComponent<engine::BoxCollider2D>()->SetSize({w.w, w.h});
        }
        for (int i = 0; i < kObstacles; ++i) {
            GameObject* g = GameObject::Create("Obstacle");
            place(g, -4.5f + 3.0f * static_cast<float>(i % 4), -3.0f + 1.2f * static_cast<float>(i / 4));
            g->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            g->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 0.64f});
            if (i % 2 == 0) mover->sliders.push_back(g->GetTransform());
        }

        const float hookY = 7.0f, restY = 3.0f;
        GameObject* h = GameObject::Create("Hook");
        place(h, 0.0f, hookY);
        auto* hookBody = h->AddComponent<engine::Rigidbody2D>();
        hookBody->SetBodyType(RigidbodyType2D::Static);
        hook = h;
        GameObject* f = GameObject::Create("Figure");
        place(f, 0.0f, restY);
        auto* figureBody = f->AddComponent<engine::Rigidbody2D>();
        f->AddComponent<engine::CircleCollider2D>()->SetRadius(0.8f);
        auto* spring = f->AddComponent<engine::SpringJoint2D>();
        spring->SetAutoConfigureDistance(false);
        spring->SetDistance(0.0f);
        spring->SetFrequency(2.0f);
        spring->SetDampingRatio(0.5f);
        figure = f;
        engine::Rigidbody2D* previous = hookBody;
        for (int i = 0; i < kLinks; ++i) {
            GameObject* link = GameObject::Create("Link");
            place(link, 0.0f, restY);
            auto* rb = link->AddComponent<engine::Rigidbody2D>();
            rb->SetMass(0.1f);
            auto* hinge = link->AddComponent<engine::HingeJoint2D>();
            hinge->SetAutoConfigureConnectedAnchor(false);
            hinge->SetConnectedBody(previous);
            hinge->SetConnectedAnchor({0.0f, -(hookY - restY) / kLinks});
            links.emplace_back(link);
            previous = rb;
        }
        auto* end = f->AddComponent<engine::HingeJoint2D>();
        end->SetAutoConfigureConnectedAnchor(false);
        end->SetConnectedBody(previous);
        (void)figureBody;

        uint32_t seed = 12345;
        for (int i = 0; i < shellCount; ++i) {
            seed = seed * 1664525u + 1013904223u;
            float x = -6.0f + 12.0f * static_cast<float>(seed >> 8) / 16777216.0f;
            float y = -6.0f + 14.0f * static_cast<float>(i) / static_cast<float>(shellCount);
            GameObject* s = GameObject::Create("Shell");
            place(s, x, y);
            s->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            auto* c = s->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
            s->AddComponent<ShellProbe>()->counts = &counts;
            mover->shells.push_back(s->GetTransform());
            shells.emplace_back(s);
        }
    }

    /// Positions and angles of every body, folded into one number: equal runs give equal hashes.
    uint64_t StateHash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](float v) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        };
        auto add = [&](const engine::Ref<engine::GameObject>& g) {
            engine::Vector3 p = g->GetTransform()->Position();
            mix(p.x);
            mix(p.y);
            mix(g->GetTransform()->EulerAngles().z);
        };
        add(figure);
        for (const auto& l : links) add(l);
        for (const auto& s : shells) add(s);
        mix(static_cast<float>(counts.shellEnters));
        return h;
    }
};

}  // namespace physicstest
