# The layering check's own test: small projects of core libraries, each configured in a folder of
# its own with the check (cmake/ZenLayering.cmake), and what the check says of each.
#   cmake -DLAYERING=<ZenLayering.cmake> -DFOLDER=<scratch folder> -P layering_test.cmake
# The cores are low, mid and high, bottom up; each case gives each core the cores it links and
# includes. A case the check passes configures; a refused one stops with the message expected.
if(NOT LAYERING OR NOT FOLDER)
  message(FATAL_ERROR "give LAYERING and FOLDER")
endif()
file(REMOVE_RECURSE ${FOLDER})
set(_failures "")

# Configures the case `name`: LINKS_<core> and INCLUDES_<core>, in the caller's scope, are the
# cores each one links and includes. What follows the name is nothing for a case that configures,
# or, in pieces, a regular expression of the message that stops it.
function(check_case name)
  string(JOIN "" expected ${ARGN})
  set(_project ${FOLDER}/${name})
  set(_cores low mid high)
  set(_top "cmake_minimum_required(VERSION 3.25)\nproject(layering LANGUAGES NONE)\n")
  string(APPEND _top "include(${LAYERING})\nset(ZEN_FOLDERS ${_cores})\n")
  foreach(_core IN LISTS _cores)
    set(_header "#pragma once\n")
    foreach(_inc IN LISTS INCLUDES_${_core})
      string(APPEND _header "#include \"${_inc}/${_inc}.h\"\n")
    endforeach()
    file(WRITE ${_project}/src/${_core}/${_core}.h "${_header}")
    set(_lists "add_library(${_core} INTERFACE)\nzen_register_core(${_core})\n")
    if(LINKS_${_core})
      string(APPEND _lists "target_link_libraries(${_core} INTERFACE ${LINKS_${_core}})\n")
    endif()
    file(WRITE ${_project}/src/${_core}/CMakeLists.txt "${_lists}")
    string(APPEND _top "add_subdirectory(src/${_core})\n")
  endforeach()
  string(APPEND _top "zen_check_cores()\n")
  file(WRITE ${_project}/CMakeLists.txt "${_top}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${_project} -B ${_project}/build
                  RESULT_VARIABLE _failed OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  # The message as one line, whatever the width CMake wraps it to.
  string(REGEX REPLACE "[ \n]+" " " _said "${_err}")
  if(expected STREQUAL "" AND _failed)
    set(_wrong "refused: ${_said}")
  elseif(NOT expected STREQUAL "" AND NOT _failed)
    set(_wrong "configured; expected: ${expected}")
  elseif(NOT expected STREQUAL "" AND NOT _said MATCHES "${expected}")
    set(_wrong "said: ${_said}\n  expected: ${expected}")
  endif()
  if(_wrong)
    set(_failures "${_failures}\n${name}: ${_wrong}" PARENT_SCOPE)
  endif()
endfunction()

# Each links and includes the core below it: passes.
set(LINKS_low)
set(LINKS_mid low)
set(LINKS_high mid)
set(INCLUDES_low)
set(INCLUDES_mid low)
set(INCLUDES_high mid)
check_case(down "")

# low includes high, which links it through mid: the include reaches up.
set(INCLUDES_low high)
check_case(include_up "src/low/low.h includes high/high.h, a header of high, which stands above "
                      "low \\(high -> mid -> low\\): the include reaches up.*move what both need "
                      "below both")
# ... and low links high as well: a cycle through mid, refused before the includes are read.
set(LINKS_low high)
check_case(cycle_through "the libraries link in a cycle: low -> high -> mid -> low\\..*low links "
                         "high, which stands above it.*move what both need below both")
# A direct cycle: mid links high, which links mid.
set(LINKS_low)
set(INCLUDES_low)
set(LINKS_mid low high)
set(INCLUDES_mid low high)
check_case(cycle_direct "the libraries link in a cycle: mid -> high -> mid\\..*mid links high, "
                        "which stands above it")
# A core that links itself.
set(LINKS_mid low mid)
set(INCLUDES_mid low)
check_case(itself "mid links itself")

if(_failures)
  message(FATAL_ERROR "the layering check:${_failures}")
endif()
