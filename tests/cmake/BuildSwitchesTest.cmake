# Configures one build folder again and again, as a user turning switches does, and checks what the switches
# that follow GAME_TEST_BUILD come out as each time.
#   cmake -DGAME_SOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P BuildSwitchesTest.cmake
set(build ${WORK_DIR}/switches)
file(REMOVE_RECURSE ${build})

function(configure expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/switches -B ${build} -DGAME_SOURCE_DIR=${GAME_SOURCE_DIR} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configure with ${ARGN} failed:\n${output}")
  endif()
  file(READ ${build}/switches.txt actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "after ${ARGN}: debug, development, tests are '${actual}', expected '${expected}'")
  endif()
endfunction()

configure("OFF OFF OFF")
# The fault this guards: the switches were fixed at the first configure, so a test build made in a folder
# first configured without it had no debug log and no development switches.
configure("ON ON ON" -DGAME_TEST_BUILD=ON)
configure("ON ON ON")
configure("OFF ON ON" -DGAME_DEBUG_BUILD=OFF)
configure("OFF OFF OFF" -DGAME_TEST_BUILD=OFF)
configure("ON OFF OFF" -DGAME_DEBUG_BUILD=ON)
configure("OFF OFF OFF" -DGAME_DEBUG_BUILD=)
configure("ON ON ON" -DGAME_TEST_BUILD=ON)

# A folder that holds the switches as the old plain options, derived from its first configure.
file(REMOVE_RECURSE ${build})
configure("OFF OFF OFF" -DOLD_OPTIONS=ON -DGAME_TEST_BUILD=OFF)
configure("ON ON ON" -DOLD_OPTIONS=OFF -DGAME_TEST_BUILD=ON)
file(REMOVE_RECURSE ${build})
