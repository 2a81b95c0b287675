/*
 * Times setting, saving and reading values in the preference store, with a plain hash map as the
 * floor for reads. The store is reached through static calls, so each benchmark opens it on a
 * fresh temporary directory and closes it after the loop, before that directory object is
 * destroyed. Where many keys are used, they are built ahead and cycled by index, which keeps
 * string building out of the times.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/storage/PlayerPrefs.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace {

// Keys(2) gives profile.level0.stars and profile.level1.stars. Callers take an index modulo the
// size, so the count must be at least 1.
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("profile.level" + std::to_string(i) + ".stars");
    return keys;
}

// Each set commits to the write-ahead log before it returns (no sync).
void BM_PrefsSetInt(benchmark::State& state) {
    engine::test::TemporaryDirectory dir;
    engine::PlayerPrefs::Open(dir.Path());
    auto keys = Keys(100);
    int32_t i = 0;
    for (auto _ : state) {
        // The value grows with each write: the first key gets 0, then 100 on the next round, so a
        // set never repeats the value already stored.
        engine::PlayerPrefs::SetInt(keys[static_cast<size_t>(i) % keys.size()], i);
        ++i;
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString(benchmark::State& state) {
    engine::test::TemporaryDirectory dir;
    engine::PlayerPrefs::Open(dir.Path());
    auto keys = Keys(100);
    std::string value(static_cast<size_t>(state.range(0)), 'v');
    size_t i = 0;
    for (auto _ : state) {
        // Changes the value between rounds without building a new string. With 100 keys the first
        // key gets 'a' at i = 0 and 'w' at i = 100 (100 % 26 = 22). The size must be at least 1
        // for this write.
        value[0] = static_cast<char>('a' + i % 26);
        engine::PlayerPrefs::SetString(keys[i++ % keys.size()], value);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetString)->Arg(64)->Arg(4096);

// A set followed by Save, as a forced save does: the checkpoint syncs the log and the file.
void BM_PrefsSetIntAndSave(benchmark::State& state) {
    engine::test::TemporaryDirectory dir;
    engine::PlayerPrefs::Open(dir.Path());
    int32_t i = 0;
    for (auto _ : state) {
        // The number rises each time, so there is a changed value for each Save to write.
        engine::PlayerPrefs::SetInt("profile.coins", i++);
        engine::PlayerPrefs::Save();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetIntAndSave)->Unit(benchmark::kMicrosecond);

// Reads come from memory under the store's lock.
void BM_PrefsGetInt(benchmark::State& state) {
    engine::test::TemporaryDirectory dir;
    engine::PlayerPrefs::Open(dir.Path());
    auto keys = Keys(1000);
    // Each key is set before the loop, so the timed reads find a stored value.
    for (size_t k = 0; k < keys.size(); ++k) engine::PlayerPrefs::SetInt(keys[k], static_cast<int32_t>(k));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(keys[i++ % keys.size()]));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetString(benchmark::State& state) {
    engine::test::TemporaryDirectory dir;
    engine::PlayerPrefs::Open(dir.Path());
    auto keys = Keys(1000);
    for (const auto& k : keys) engine::PlayerPrefs::SetString(k, std::string(64, 's'));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString(keys[i++ % keys.size()]));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsGetString);

// The floor for a cached read: a plain hash map lookup, no lock, no facade.
void BM_PlainMapGetInt(benchmark::State& state) {
    auto keys = Keys(1000);
    std::unordered_map<std::string, int32_t> map;
    for (size_t k = 0; k < keys.size(); ++k) map[keys[k]] = static_cast<int32_t>(k);
    size_t i = 0;
    // The iterator is dereferenced with no test against end(), which holds because the loop above
    // inserted each of these keys.
    for (auto _ : state) benchmark::DoNotOptimize(map.find(keys[i++ % keys.size()])->second);
}
BENCHMARK(BM_PlainMapGetInt);

}  // namespace
