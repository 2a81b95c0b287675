# The fuzz targets: name, source in fuzz/, libraries. Included by fuzz/CMakeLists.txt (the libFuzzer
# programs) and tests/fuzz/CMakeLists.txt (the corpus replays), each with its own game_fuzz_target.
game_fuzz_target(json JsonReaderFuzz.cpp framework)
game_fuzz_target(csv CsvReaderFuzz.cpp framework)
game_fuzz_target(template TemplateReaderFuzz.cpp platform_engine)
game_fuzz_target(prefs PrefsDecodersFuzz.cpp framework)
game_fuzz_target(base64 Base64StreamFuzz.cpp host)
