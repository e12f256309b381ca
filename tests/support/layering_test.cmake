# The layering check's own test: small projects, each configured in a folder of its own with the
# check (cmake/ZenLayering.cmake), and what the check says of each.
#   cmake -DLAYERING=<ZenLayering.cmake> -DFOLDER=<scratch folder> -P layering_test.cmake
# The folders, bottom up (ZEN_FOLDERS): low, base, mid, high, deck. The cores low, mid and high are
# header-only (low/low.h); base is a library below the windows (base/base.cpp), and deck a window
# library (deck/deck_window.cpp, beside a header that declares a window). Each case gives each
# library the libraries it links and includes. A case the check passes configures; a refused one
# stops with the message expected.
cmake_minimum_required(VERSION 3.25)
if(NOT LAYERING OR NOT FOLDER)
  message(FATAL_ERROR "give LAYERING and FOLDER")
endif()
file(REMOVE_RECURSE ${FOLDER})
set(_failures "")

# Configures the case `name`: LINKS_<library> and INCLUDES_<library>, in the caller's scope, are
# the libraries each one links and includes. What follows the name is nothing for a case that
# configures, or, in pieces, a regular expression of the message that stops it.
function(check_case name)
  string(JOIN "" expected ${ARGN})
  set(_project ${FOLDER}/${name})
  set(_cores low mid high)
  set(_header_low low/low.h)
  set(_header_mid mid/mid.h)
  set(_header_high high/high.h)
  set(_header_base base/base.h)
  set(_header_deck deck/deck_window.h)
  set(_top "cmake_minimum_required(VERSION 3.25)\nproject(layering LANGUAGES NONE)\n")
  string(APPEND _top "include(${LAYERING})\nset(ZEN_FOLDERS low base mid high deck)\n")
  foreach(_lib IN ITEMS low base mid high deck)
    set(_includes "")
    foreach(_inc IN LISTS INCLUDES_${_lib})
      string(APPEND _includes "#include \"${_header_${_inc}}\"\n")
    endforeach()
    if(_lib IN_LIST _cores)
      file(WRITE ${_project}/src/${_lib}/${_lib}.h "#pragma once\n${_includes}")
      set(_lists "add_library(${_lib} INTERFACE)\nzen_register_core(${_lib})\n")
      set(_scope INTERFACE)
    else()
      # A source and the header beside it, which the source includes first; the window
      # library's header declares a window (a class with its registry name).
      get_filename_component(_stem ${_header_${_lib}} NAME_WE)
      set(_window "")
      if(_lib STREQUAL "deck")
        set(_window "struct DeckWindow {\n  static constexpr const char kName[] = \"Deck\";\n};\n")
        set(_kind ZEN_WINDOW_LIBRARIES)
      else()
        set(_kind ZEN_BELOW_WINDOWS)
      endif()
      file(WRITE ${_project}/src/${_lib}/${_stem}.h "#pragma once\n${_window}")
      file(WRITE ${_project}/src/${_lib}/${_stem}.cpp
           "#include \"${_header_${_lib}}\"\n${_includes}")
      string(CONCAT _lists "add_library(${_lib} STATIC ${_stem}.cpp)\n"
                           "set_property(GLOBAL APPEND PROPERTY ZEN_QT_LIBRARIES ${_lib})\n"
                           "set_property(GLOBAL PROPERTY ZEN_LIBRARY_DIR_${_lib} "
                           "\${CMAKE_CURRENT_SOURCE_DIR})\n"
                           "set_property(GLOBAL APPEND PROPERTY ${_kind} ${_lib})\n")
      set(_scope PUBLIC)
    endif()
    if(LINKS_${_lib})
      string(APPEND _lists "target_link_libraries(${_lib} ${_scope} ${LINKS_${_lib}})\n")
    endif()
    file(WRITE ${_project}/src/${_lib}/CMakeLists.txt "${_lists}")
    string(APPEND _top "add_subdirectory(src/${_lib})\n")
  endforeach()
  string(APPEND _top "zen_check_cores()\n")
  file(WRITE ${_project}/CMakeLists.txt "${_top}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${_project} -B ${_project}/build
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  # The check runs as the configuring ends; the project enables no compiler (it is never built),
  # so the generating that follows fails for the two libraries with sources: only whether the
  # configuring is done counts.
  set(_failed TRUE)
  if(_out MATCHES "-- Configuring done")
    set(_failed FALSE)
  endif()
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
# The library below the windows links low; the window library links it and mid, and includes low
# as well, which it reaches through them.
set(LINKS_base low)
set(INCLUDES_base low)
set(LINKS_deck base mid)
set(INCLUDES_deck base mid low)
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

# The cores as at first.
set(LINKS_mid low)
set(INCLUDES_mid low)

# The library below the windows includes the window library's header: the include reaches up.
set(INCLUDES_base low deck)
check_case(below_includes_window "src/base/base.cpp includes deck/deck_window.h, a header of deck, "
                                 "which stands above base \\(deck -> base\\): the include "
                                 "reaches up.*move what both need below both")
set(INCLUDES_base low)
# The window library includes high, which it does not reach.
set(INCLUDES_deck base mid high)
check_case(window_includes_unlinked "src/deck/deck_window.cpp includes high/high.h: deck must "
                                    "link high")
set(INCLUDES_deck base mid low)

# mid links high, whose folder stands after its own, though high links only low: no cycle.
set(LINKS_high low)
set(INCLUDES_high low)
set(LINKS_mid low high)
set(INCLUDES_mid low high)
check_case(core_links_up "mid links high, which stands above it: the folder high comes after mid "
                         "in ZEN_FOLDERS.*list high before mid")
set(LINKS_high mid)
set(INCLUDES_high mid)
set(LINKS_mid low)
set(INCLUDES_mid low)
# The library below the windows links mid, a core of a folder listed after its own.
set(LINKS_base low mid)
set(INCLUDES_base low mid)
check_case(below_links_up "base links mid, which stands above it: the folder mid comes after base "
                          "in ZEN_FOLDERS")

if(_failures)
  message(FATAL_ERROR "the layering check:${_failures}")
endif()
