/*
 * Reads each dimension from the engine separately on its first request; a negative value marks it
 * as unread, and Reset brings that state back.
 */
#include "game/shell/screens/ScreenSizeHelper.h"

#include "platform/engine/device/Screen.h"

namespace game {

int ScreenSizeHelper::ScreenHeight = -1;
int ScreenSizeHelper::ScreenWidth = -1;

int ScreenSizeHelper::Height() {
    if (ScreenHeight < 0) ScreenHeight = engine::Screen::Height();
    return ScreenHeight;
}

int ScreenSizeHelper::Width() {
    if (ScreenWidth < 0) ScreenWidth = engine::Screen::Width();
    return ScreenWidth;
}

void ScreenSizeHelper::Reset() {
    ScreenHeight = ScreenWidth = -1;
}

}  // namespace game
