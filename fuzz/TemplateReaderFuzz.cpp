// libFuzzer target for the template reader: any bytes as a template file, parsed and read as Resources reads
// one, with every engine component type registered. A file is either a template or a load error that says
// what is wrong; a crash, a stack overflow, a sanitizer report or an exception is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateReader.h"

namespace fuzztemplate {

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A headless engine for the type registrations and the resources root (one with no files), made once and
// kept to the end of the process.
void EnsureEngine() {
    static engine::Engine* const made = [] {
        engine::EngineSettings settings;
        settings.assetsPath = "fuzz-template-no-assets";
        return new engine::Engine(settings);
    }();
    (void)made;
}

}  // namespace fuzztemplate

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzztemplate::EnsureEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    std::string problem;
    if (!engine::detail::ParseAssetJson(text, document, problem)) {
        if (problem.empty()) fuzztemplate::Finding("a parse failed without a problem");
        return 0;
    }
    auto made = engine::detail::TemplateReader::Read(document, "Fuzz", problem);
    if (!made && problem.empty()) fuzztemplate::Finding("a template was refused without a problem");
    if (made) {
        const auto name = document.find("name");
        const std::string expected = name == document.end() ? "Fuzz" : name->get<std::string>();
        if (made->RootName() != expected) fuzztemplate::Finding("the root is not named as the file says");
    }
    return 0;
}
