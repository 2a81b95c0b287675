/*
 * Checks what the type registry knows about the audio components: their full names, base types and
 * declared fields.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/lang/TypeRegistry.h"

namespace {

// Templates create these components by name and set their fields by name: the names are data's contract.
TEST(AudioTypes, ComponentsAreRegisteredWithTheirFieldNames) {
    struct Case {
        // A reference, because the registry check compares addresses and not just names.
        const lang::Type& type;
        const char* name;
        std::vector<const char*> fields;
    };
    const std::vector<Case> cases = {
        {lang::TypeOf<engine::AudioSource>(),
         "Engine.AudioSource",
         {"clip", "outputAudioMixerGroup", "volume", "pitch", "loop", "mute", "playOnAwake"}},
        {lang::TypeOf<engine::AudioListener>(), "Engine.AudioListener", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type.FullName(), c.name);
        // Looking the name up must lead to the very same type object that TypeOf returns.
        EXPECT_EQ(lang::TypeRegistry::Find(c.name), &c.type);
        ASSERT_NE(c.type.BaseType(), nullptr);
        EXPECT_EQ(c.type.BaseType()->FullName(), "Engine.Behaviour");
        ASSERT_NE(c.type.BaseType()->BaseType(), nullptr);
        EXPECT_EQ(c.type.BaseType()->BaseType()->FullName(), "Engine.Component");
        // The exact count makes a field added without a matching entry here fail, and as a fatal
        // check it keeps the loop below inside the list. The loop also fixes the order of
        // declaration.
        ASSERT_EQ(c.type.DeclaredFields().size(), c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(c.type.DeclaredFields()[i].Name(), c.fields[i]);
    }
    // The field's type is reported as the clip type itself, without the pointer that holds it.
    const lang::Field* clip = lang::TypeOf<engine::AudioSource>().FindField("clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FieldType().DisplayName(), "Engine.AudioClip") << "a shared clip shows as the clip";
}

}  // namespace
