/*
 * Checks services that come from engine objects: a template or asset loaded by resource path, a
 * live scene object, or a ready instance. The fixture writes JSON files into a temporary directory
 * that serves as the engine's assets path. Tests then build a registration through the fluent
 * calls, resolve it from a container and compare identity, title and the number of Hud components
 * in the scene; that number tells copying from handing out the object itself. Where one interface
 * needs several registrations, the tests use further containers beside the fixture's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/ComponentFluentDescriptorExtensions.h"
#include "host/ServiceContainer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace host_test {

struct IHud {
    virtual ~IHud() = default;
    virtual const std::string& Title() const = 0;
};
inline void DescribeType(lang::TypeBuilder<IHud>& t) {
    t.Named("Tests.Host.IHud").AsInterface();
}

class Hud : public engine::Behaviour, public IHud {
  public:
    const std::string& Title() const override { return title; }
    // This default differs from the titles the tests use, so a title that was not read from the
    // JSON shows up as a failure.
    std::string title = "none";
};
inline void DescribeType(lang::TypeBuilder<Hud>& t) {
    // The type name and the field name have to match "$type" and "title" in the JSON that
    // HudTemplate builds.
    t.Named("Tests.Host.Hud").Base<engine::Behaviour>().Interface<IHud>().Field("title", &Hud::title);
}

class Marker : public engine::Component {};
inline void DescribeType(lang::TypeBuilder<Marker>& t) {
    t.Named("Tests.Host.Marker").Base<engine::Component>();
}

struct IHudSettings {
    virtual ~IHudSettings() = default;
};
inline void DescribeType(lang::TypeBuilder<IHudSettings>& t) {
    t.Named("Tests.Host.IHudSettings").AsInterface();
}

class HudSettings : public engine::ScriptableObject, public IHudSettings {
  public:
    // The asset file says 3, so finding 1 would mean that the file was not applied.
    int32_t size = 1;
};
inline void DescribeType(lang::TypeBuilder<HudSettings>& t) {
    t.Named("Tests.Host.HudSettings")
        .Base<engine::ScriptableObject>()
        .Interface<IHudSettings>()
        .Field("size", &HudSettings::size);
}

/// A resources root in a temporary directory; listed before the engine so it outlives it.
class AssetRoot {
  public:
    // The types have to be known before a template that names them is loaded. A fixture object is
    // built for each test, so this runs repeatedly in one process.
    AssetRoot() { lang::TypeRegistry::Register<Hud, Marker, HudSettings>(); }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        engine::test::WriteFileBytes(file, text);
    }
    engine::EngineSettings Settings() const {
        engine::EngineSettings s;
        s.assetsPath = dir_.Path().string();
        return s;
    }

  private:
    engine::test::TemporaryDirectory dir_;
};

// Builds a game object template with one Hud on its root. The title goes into the JSON as it is,
// so it must not contain quotes or backslashes.
std::string HudTemplate(const std::string& title) {
    return R"({"$type": "Engine.GameObject", "name": "Hud", "components": [{"$type": "Tests.Host.Hud", "title": ")" +
           title + R"("}]})";
}

class ComponentServiceTest : public ::testing::Test,
                             protected AssetRoot,
                             protected engine::testing::EngineFixture {
  protected:
    // Base classes are constructed in the order listed, so the directory exists when its path goes
    // into the engine settings. Resource paths leave out the extension: "UI/Hud" finds the file
    // "UI/Hud.json".
    ComponentServiceTest() : EngineFixture(AssetRoot::Settings()) {
        Write("UI/Hud.json", HudTemplate("first"));
        Write("UI/Plain.json", R"({"$type": "Engine.GameObject", "name": "Plain"})");
        Write("HudSettings.json", R"({"$type": "Tests.Host.HudSettings", "size": 3})");
    }

    /// Rewrites the template and lets the resources forget the cached copy nobody holds.
    void ChangeTitle(const std::string& title) {
        // The file changes before the unload, so that the next load finds the new text. A template
        // that something still references survives the unload and keeps its old title.
        Write("UI/Hud.json", HudTemplate(title));
        engine::Resources::UnloadUnusedAssets();
    }

    // Loaded templates are not counted, as the singleton test shows: one copy made from a template
    // gives 1.
    static size_t HudsInScene() { return engine::Object::FindObjectsOfType<Hud>(true).size(); }

    // Members are destroyed before base classes, so the container goes away while the engine base
    // still exists.
    host::ServiceContainer container_;
};

TEST_F(ComponentServiceTest, TransientCopiesFollowTheFileUnlessTheTemplateIsKept) {
    struct Case {
        const char* name;
        bool keep;
        const char* secondTitle;
    };
    for (const Case& c : {Case{"reload", false, "second"}, Case{"keep", true, "first"}}) {
        SCOPED_TRACE(c.name);
        host::ServiceContainer container;
        // The previous case left "second" in the file.
        ChangeTitle("first");
        host::CreateComponentService<Hud>(container)
            .SetPathToResource("UI/Hud")
            .SetKeepReferenceToResource(c.keep)
            .BindTo<IHud>()
            .AsTransient();

        auto first = container.GetService<IHud>();
        // With keep off nothing holds the template, so the unload drops it and the next request
        // reads "second". With keep on the loaded template stays, and the copy says "first"
        // although the file has changed.
        ChangeTitle("second");
        auto second = container.GetService<IHud>();

        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get()) << "each request is a new copy";
        EXPECT_EQ(first->Title(), "first");
        EXPECT_EQ(second->Title(), c.secondTitle);
        // The service is the component, but the whole game object is copied, and the copy's name
        // gets "(Clone)" appended.
        EXPECT_EQ(dynamic_cast<Hud*>(second.get())->GetGameObject()->Name(), "Hud(Clone)");
    }
}

TEST_F(ComponentServiceTest, LifetimesDecideHowOftenTheFactoryCopies) {
    host::CreateComponentService<Hud>(container_).SetPathToResource("UI/Hud").BindTo<IHud>().AsSingleton();
    host::CreateComponentService<engine::GameObject>(container_)
        .SetPathToResource("UI/Plain")
        .BindTo<engine::GameObject>()
        .AsScoped();

    auto hud = container_.GetService<IHud>();
    EXPECT_EQ(container_.GetService<IHud>(), hud);
    // Two requests for the singleton made a single copy.
    EXPECT_EQ(HudsInScene(), 1u);

    auto scope = container_.CreateScope();
    auto inScope = scope->GetService<engine::GameObject>();
    EXPECT_EQ(scope->GetService<engine::GameObject>(), inScope);
    auto otherScope = container_.CreateScope();
    // Within one scope the copy is shared; another scope gets its own.
    EXPECT_NE(otherScope->GetService<engine::GameObject>(), inScope);
    EXPECT_EQ(inScope->Name(), "Plain(Clone)");
    scope->Dispose();
    otherScope->Dispose();
}

TEST_F(ComponentServiceTest, DestroyedLiveReferenceCountsAsUnsetAndThePathIsLoaded) {
    auto* original = engine::GameObject::Create("Original")->AddComponent<Hud>();
    original->title = "live";
    host::CreateComponentService<Hud>(container_)
        .SetReferenceToResource(original)
        .SetPathToResource("UI/Hud")
        .BindTo<IHud>()
        .AsTransient();

    auto copy = container_.GetService<IHud>();
    // Both a reference and a path are set; while the live object exists, it comes before the path.
    EXPECT_EQ(copy->Title(), "live");
    EXPECT_NE(copy.get(), static_cast<IHud*>(original));

    engine::Object::DestroyImmediate(original->GetGameObject());
    // The registration is unchanged, but its reference now points to a destroyed object, so the
    // same factory falls back to the template, whose title is "first".
    EXPECT_EQ(container_.GetService<IHud>()->Title(), "first");
}

TEST_F(ComponentServiceTest, WithoutCopyingTheObjectItselfIsTheService) {
    // Transient would normally mean a new object for each request. With copying turned off, the
    // factory hands out the referenced object or the loaded asset itself, so the lifetime creates
    // nothing new.
    auto* live = engine::GameObject::Create("Live")->AddComponent<Hud>();
    host::CreateComponentService<Hud>(container_)
        .SetReferenceToResource(live)
        .SetInstantiateOnDemand(false)
        .BindTo<IHud>()
        .AsTransient();
    host::CreateComponentService<HudSettings>(container_)
        .SetPathToResource("HudSettings")
        .SetInstantiateOnDemand(false)
        .BindTo<IHudSettings>()
        .AsTransient();

    EXPECT_EQ(container_.GetService<IHud>().get(), static_cast<IHud*>(live));
    EXPECT_EQ(HudsInScene(), 1u);
    auto settings = std::dynamic_pointer_cast<HudSettings>(container_.GetService<IHudSettings>());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings, engine::Resources::Load<HudSettings>("HudSettings"))
        << "the loaded asset, not a copy";
    EXPECT_EQ(settings->size, 3);
}

TEST_F(ComponentServiceTest, PathWithoutAnObjectOfTheType) {
    struct Case {
        const char* name;
        const char* path;
        bool instantiate;
        const char* error;  ///< null: resolves to null
    };
    // Without copying, a path that yields no usable object resolves to null. That includes
    // "UI/Hud", which exists but is a template and not an object in the scene. With copying, the
    // failures are exceptions.
    const Case cases[] = {
        {"missing, no copy", "UI/Missing", false, nullptr},
        {"template is data, no copy", "UI/Hud", false, nullptr},
        {"missing, copy", "UI/Missing", true, "Value cannot be null. (Parameter 'original')"},
        {"no such component on the root", "UI/Plain", true,
         "The template 'UI/Plain' has no component of type 'Tests.Host.Hud' on its root."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ServiceContainer container;
        host::CreateComponentService<Hud>(container)
            .SetPathToResource(c.path)
            .SetInstantiateOnDemand(c.instantiate)
            .BindTo<IHud>()
            .AsTransient();
        if (!c.error) {
            EXPECT_EQ(container.GetService<IHud>(), nullptr);
            continue;
        }
        try {
            container.GetService<IHud>();
            ADD_FAILURE() << "expected an error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(HudsInScene(), 0u) << "a failed copy leaves nothing in the scene";
    }
    // HudsInScene would miss a leftover copy of "UI/Plain", which has no Hud. A game object comes
    // with a Transform, so this count would catch it.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Transform>(true).size(), 0u);
}

TEST_F(ComponentServiceTest, ReadyInstanceIsReturnedUnchanged) {
    auto* ready = engine::GameObject::Create("Ready")->AddComponent<Hud>();
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<Hud>();

    // As the service locator prepares a ready object.
    host::CreateComponentService<Hud>(container_)
        .BindTo<IHud>()
        .SetInstantiateOnDemand(false)
        .SetImplementationInstance(ready)
        .SetUseInstance()
        .AsSingleton();
    // An instance without SetUseInstance wins over the factory that is still set.
    host::ServiceContainer other;
    host::CreateComponentService<Hud>(other)
        .SetPathToResource("UI/Hud")
        .SetImplementationInstance(kept)
        .BindTo<IHud>()
        .AsTransient();

    // The second container is transient and also has a path to copy from, yet it must return the
    // same kept object in both rounds.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(container_.GetService<IHud>().get(), static_cast<IHud*>(ready));
        EXPECT_EQ(other.GetService<IHud>().get(), static_cast<IHud*>(kept));
    }
    EXPECT_EQ(HudsInScene(), 2u) << "nothing was copied";
}

// Regression: the container kept scene objects as raw pointers, so a destroyed one was still handed out (and
// dereferenced by whoever used it).
TEST_F(ComponentServiceTest, ADestroyedSceneObjectResolvesToNull) {
    auto* ready = engine::GameObject::Create("Ready")->AddComponent<Hud>();
    host::CreateComponentService<Hud>(container_)
        .BindTo<IHud>()
        .SetInstantiateOnDemand(false)
        .SetImplementationInstance(ready)
        .SetUseInstance()
        .AsSingleton();
    host::CreateComponentService<engine::GameObject>(container_)
        .SetPathToResource("UI/Plain")
        .BindTo<engine::GameObject>()
        .AsSingleton();

    std::shared_ptr<IHud> held = container_.GetService<IHud>();
    engine::GameObject* copy = container_.GetService<engine::GameObject>().get();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(host::IsDestroyedSceneObject(held));

    engine::Object::DestroyImmediate(ready->GetGameObject());
    engine::Object::DestroyImmediate(copy);
    // The shared pointer stays non-null after the destruction, so whoever holds one has to ask
    // this function; a null check is not enough.
    EXPECT_TRUE(host::IsDestroyedSceneObject(held)) << "a view handed out before knows it too";
    // A new request does notice the destruction and gives null, so here a null check is
    // sufficient.
    EXPECT_EQ(container_.GetService<IHud>(), nullptr);
    EXPECT_EQ(container_.GetService<engine::GameObject>(), nullptr) << "a singleton is made once, not again";
    EXPECT_EQ(HudsInScene(), 0u);
}

TEST_F(ComponentServiceTest, AssetThatWouldBeCopiedIsRefusedOnRegistration) {
    try {
        // No service is requested here: the exception comes from the registration calls, because
        // copying is on until it is turned off.
        host::CreateComponentService<HudSettings>(container_).SetPathToResource("HudSettings").AsSingleton();
        ADD_FAILURE() << "expected NotSupportedException";
    } catch (const lang::NotSupportedException& e) {
        EXPECT_STREQ(
            e.what(),
            "The engine copies only scene objects: a service of asset type 'Tests.Host.HudSettings' is "
            "handed out itself. Call SetInstantiateOnDemand(false).");
    }
    // The refused registration must not leave a descriptor behind.
    EXPECT_EQ(container_.Count(), 3u) << "only the built-in services";
}

}  // namespace host_test
