/*
 * Checks the text a splash description prints and the values it hands back after construction. The
 * printed form has optional pieces, so a table runs through their combinations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/PlatformSplash.h"
#include "platform/engine/render/Texture2D.h"

namespace {

using host::PlatformSplash;
using host::PlatformSplashOrientation;

TEST(PlatformSplash, PrintsDescriptionSizeAndOrientation) {
    struct Case {
        const char* description;
        int32_t width;
        int32_t height;
        PlatformSplashOrientation orientation;
        const char* text;
    };
    // The size appears only when both sides are non-zero, and Universal prints no orientation.
    // Without either, the brackets vanish but the blank after the description stays, as in "Phone
    // ". A description of blanks alone counts as empty and leaves no leading blank.
    const std::vector<Case> cases = {
        {"Phone", 640, 1136, PlatformSplashOrientation::Portrait, "Phone (640x1136, Portrait)"},
        {"Phone", 640, 1136, PlatformSplashOrientation::Universal, "Phone (640x1136)"},
        {"Phone", 0, 0, PlatformSplashOrientation::Landscape, "Phone (Landscape)"},
        {"Phone", 0, 0, PlatformSplashOrientation::Universal, "Phone "},
        {"Tablet", 640, 0, PlatformSplashOrientation::Universal, "Tablet "},  // one side is no fixed size
        {"Tablet", 0, 768, PlatformSplashOrientation::Portrait, "Tablet (Portrait)"},
        {"", 1024, 768, PlatformSplashOrientation::Landscape, "(1024x768, Landscape)"},
        {" \t", 1024, 768, PlatformSplashOrientation::Universal, "(1024x768)"},
        {"", 0, 0, PlatformSplashOrientation::Universal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlatformSplash("entry", c.description, c.width, c.height, 0, c.orientation).ToString(),
                  c.text);
    }
}

TEST(PlatformSplash, KeepsWhatItWasMadeWith) {
    PlatformSplash fixed("iPhoneSplash", "Phone", 640, 1136, 3, PlatformSplashOrientation::Portrait);
    EXPECT_EQ(fixed.SerializedPropertyName(), "iPhoneSplash");
    EXPECT_EQ(fixed.TargetDevice(), 3);
    EXPECT_TRUE(fixed.HasFixedSize());

    // This constructor takes no size; both sides become 0, which means the size is not fixed.
    PlatformSplash free("androidSplash", "Android", 7, PlatformSplashOrientation::Landscape);
    EXPECT_EQ(free.Width(), 0);
    EXPECT_EQ(free.Height(), 0);
    EXPECT_FALSE(free.HasFixedSize());
    EXPECT_EQ(free.TargetDevice(), 7);
    EXPECT_EQ(free.Orientation(), PlatformSplashOrientation::Landscape);

    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    free.SetTexture(texture);
    // Compares the shared pointers, so the very same texture object has to come back.
    EXPECT_EQ(free.Texture(), texture);
}

}  // namespace
