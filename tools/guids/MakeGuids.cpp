// Writes the streaming asset "guids" of an assets folder (see platform/engine/resources/GuidMap.h).
//   make_guids <assets folder>
// Exit code 0 when the map is up to date or was written, 1 when it could not be made.

#include <cstdio>
#include <string>

#include "platform/engine/resources/GuidMap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_guids <assets folder>\n");
        return 2;
    }
    std::string error;
    switch (engine::GuidMap::Write(argv[1], error)) {
        case engine::GuidMap::WriteResult::Unchanged:
            return 0;
        case engine::GuidMap::WriteResult::Written:
            std::printf("make_guids: wrote %s/%s\n", argv[1], engine::GuidMap::kMapFile);
            return 0;
        case engine::GuidMap::WriteResult::Failed:
            break;
    }
    std::fprintf(stderr, "make_guids: %s\n", error.c_str());
    return 1;
}
