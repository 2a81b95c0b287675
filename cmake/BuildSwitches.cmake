# The build switches. The test build turns on the debug log, asserts, the development build and the tests;
# the Release build that ./run makes has them off.
#
# GAME_DEBUG_BUILD, GAME_DEVELOPMENT_BUILD and GAME_BUILD_TESTS follow GAME_TEST_BUILD at every configure, so
# turning the test build on or off in an existing build folder moves them along. One set by the user
# (-DGAME_DEBUG_BUILD=OFF) keeps that value; setting it empty (-DGAME_DEBUG_BUILD=) lets it follow again.

option(GAME_TEST_BUILD "Test build: debug log, asserts, development build, tests, warnings as errors" OFF)
option(GAME_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# game_following_switch(<name> <help>): a cache entry that is empty unless the user sets it; the variable of
# that name is the user's value or else GAME_TEST_BUILD's.
function(game_following_switch name help)
  # A folder configured before the switches followed holds them as plain options, with the value taken from
  # GAME_TEST_BUILD at its first configure; such a value was derived, not chosen, so it follows from now on.
  get_property(type CACHE ${name} PROPERTY TYPE)
  get_property(oldHelp CACHE ${name} PROPERTY HELPSTRING)
  if(type STREQUAL "BOOL" AND oldHelp STREQUAL help)
    unset(${name} CACHE)
  endif()
  set(${name} "" CACHE STRING "${help} (ON or OFF; empty: as GAME_TEST_BUILD)")
  set_property(CACHE ${name} PROPERTY STRINGS "" ON OFF)
  if("$CACHE{${name}}" STREQUAL "")
    set(value ${GAME_TEST_BUILD})
  elseif($CACHE{${name}})
    set(value ON)
  else()
    set(value OFF)
  endif()
  set(${name} ${value} PARENT_SCOPE)
endfunction()

game_following_switch(GAME_DEBUG_BUILD "Debug build: CustomDebug writes, asserts run")
game_following_switch(GAME_DEVELOPMENT_BUILD "Development build: simulated ad network, fake store")
game_following_switch(GAME_BUILD_TESTS "Build the tests")
