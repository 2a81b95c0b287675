// The desktop program: a window by default, or headless with --headless.
//   --frames N      stop after N frames (headless default: 600)
//   --assets DIR    the resources root
//   --data-dir DIR  the user data directory

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/lang/Log.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;
    std::string assets = "assets";
    std::string dataDir;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (*end || o.frames < 0) {
                std::fprintf(stderr, "--frames takes a whole number, not '%s'\n", v.c_str());
                return false;
            }
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else {
            std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& o) {
    long frames = o.frames < 0 ? 600 : o.frames;
    for (long f = 0; f < frames; ++f) {
    }
    lang::Log::Info("app", "headless run finished after " + std::to_string(frames) + " frames");
    return 0;
}

int RunWindowed(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        lang::Log::Error("app", std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        lang::Log::Error("app", std::string("no window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    bool quit = false;
    for (long frame = 0; !quit && (o.frames < 0 || frame < o.frames); ++frame) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (ev.type == SDL_QUIT) quit = true;
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 30, 34, 48, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        SDL_Delay(16);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    return o.headless ? RunHeadless(o) : RunWindowed(o);
}
