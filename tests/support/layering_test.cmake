# The layering check's own test: small projects, each configured in a folder of its own with the
# check (cmake/ZenLayering.cmake), and what the check says of each.
#   cmake -DLAYERING=<ZenLayering.cmake> -DFOLDER=<scratch folder> -P layering_test.cmake
# The folders, bottom up (ZEN_FOLDERS): low, base, mid, high, deck, helm. The cores low, mid and
# high are header-only (low/low.h); base is a library below the windows (base/base.cpp), deck and
# helm window libraries (deck/deck_window.cpp, helm/helm_window.cpp, each beside a header that
# declares a window). Each case gives each library the libraries it links, and each file the
# files it includes, by their names: LINKS_<library>, INCLUDES_<file>. A file is named as its
# library is, for the library's first file, or as below: the library's further sources
# (SOURCES_<library>: deck's second window, chart, in deck/chart_window.cpp beside its header)
# and headers of its folder that none of its sources includes (HEADERS_<library>: loose, in
# base/loose.h). A file with a source includes INCLUDES_<file> in the source and
# HEADER_INCLUDES_<file> in its header. STRAY names files (from src/) written beside them that no
# library makes its own. A case the check passes configures; a refused one stops with the message
# expected.
cmake_minimum_required(VERSION 3.25)
if(NOT LAYERING OR NOT FOLDER)
  message(FATAL_ERROR "give LAYERING and FOLDER")
endif()
file(REMOVE_RECURSE ${FOLDER})
set(_failures "")

# Each file by its name: the header an include names, and for the files with a source, the
# window it declares, where it declares one.
set(_header_low low/low.h)
set(_header_mid mid/mid.h)
set(_header_high high/high.h)
set(_header_base base/base.h)
set(_header_loose base/loose.h)
set(_header_deck deck/deck_window.h)
set(_header_chart deck/chart_window.h)
set(_header_helm helm/helm_window.h)
set(_window_deck Deck)
set(_window_chart Chart)
set(_window_helm Helm)

# The include lines of `files` (names, as above).
function(include_lines files out)
  set(_lines "")
  foreach(_f IN LISTS files)
    string(APPEND _lines "#include \"${_header_${_f}}\"\n")
  endforeach()
  set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

# Configures the case `name`: LINKS_<library>, INCLUDES_<file>, HEADER_INCLUDES_<file>,
# SOURCES_<library> and HEADERS_<library>, in the caller's scope, as above. What follows the name
# is nothing for a case that configures, or, in pieces, a regular expression of the message that
# stops it.
function(check_case name)
  string(JOIN "" expected ${ARGN})
  set(_project ${FOLDER}/${name})
  set(_cores low mid high)
  set(_windows deck helm)
  set(_top "cmake_minimum_required(VERSION 3.25)\nproject(layering LANGUAGES NONE)\n")
  string(APPEND _top "include(${LAYERING})\nset(ZEN_FOLDERS low base mid high deck helm)\n")
  foreach(_lib IN ITEMS low base mid high deck helm)
    if(_lib IN_LIST _cores)
      include_lines("${INCLUDES_${_lib}}" _includes)
      file(WRITE ${_project}/src/${_lib}/${_lib}.h "#pragma once\n${_includes}")
      set(_lists "add_library(${_lib} INTERFACE)\nzen_register_core(${_lib})\n")
      set(_scope INTERFACE)
    else()
      # Each source and the header beside it, which the source includes first; a window
      # library's headers declare windows (a class with its registry name).
      set(_sources)
      foreach(_file IN ITEMS ${_lib} ${SOURCES_${_lib}})
        get_filename_component(_stem ${_header_${_file}} NAME_WE)
        set(_window "")
        if(_window_${_file})
          string(CONCAT _window "struct ${_window_${_file}}Window {\n  static constexpr const "
                                "char kName[] = \"${_window_${_file}}\";\n};\n")
        endif()
        include_lines("${HEADER_INCLUDES_${_file}}" _includes)
        file(WRITE ${_project}/src/${_lib}/${_stem}.h "#pragma once\n${_includes}${_window}")
        include_lines("${_file}" _own)
        include_lines("${INCLUDES_${_file}}" _includes)
        file(WRITE ${_project}/src/${_lib}/${_stem}.cpp "${_own}${_includes}")
        list(APPEND _sources ${_stem}.cpp)
      endforeach()
      foreach(_file IN LISTS HEADERS_${_lib})
        include_lines("${INCLUDES_${_file}}" _includes)
        file(WRITE ${_project}/src/${_header_${_file}} "#pragma once\n${_includes}")
      endforeach()
      if(_lib IN_LIST _windows)
        set(_kind ZEN_WINDOW_LIBRARIES)
      else()
        set(_kind ZEN_BELOW_WINDOWS)
      endif()
      list(JOIN _sources " " _sources)
      string(CONCAT _lists "add_library(${_lib} STATIC ${_sources})\n"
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
  foreach(_file IN LISTS STRAY)
    file(WRITE ${_project}/src/${_file} "")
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
# The second window library links and includes the library below the windows.
set(LINKS_helm base)
set(INCLUDES_helm base)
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

# The library below the windows as at first.
set(LINKS_base low)
set(INCLUDES_base low)

# A core includes only cores it links directly: high reaches low through mid, and includes it.
set(INCLUDES_high mid low)
check_case(core_includes_what_it_reaches "src/high/high.h includes low/low.h: high must link low")
set(INCLUDES_high mid)

# A header of base's folder that no source of base includes is read as base's: including the
# window library's header, it reaches up, though only the window library's source includes it.
set(HEADERS_base loose)
set(INCLUDES_loose low)
set(INCLUDES_deck base mid low loose)
check_case(loose_header "")
set(INCLUDES_loose deck)
check_case(loose_header_includes_up "src/base/loose.h includes deck/deck_window.h, a header of "
                                    "deck, which stands above base \\(deck -> base\\): the "
                                    "include reaches up")
set(HEADERS_base)
set(INCLUDES_loose)
set(INCLUDES_deck base mid low)

# The window rules. A window includes no window of another library: helm includes deck's.
set(INCLUDES_helm base deck)
check_case(window_includes_another_librarys "src/helm/helm_window.cpp includes deck/deck_window.h, "
                                            "of the windows of deck: no window includes a window "
                                            "of another library")
set(INCLUDES_helm base)
# deck's window opens its second window, chart, including its header in its source: passes.
set(SOURCES_deck chart)
set(INCLUDES_deck base mid low chart)
check_case(window_opens_window "")
# ... but a window's header includes no other window's header.
set(INCLUDES_deck base mid low)
set(HEADER_INCLUDES_deck chart)
check_case(window_header_includes_window "src/deck/deck_window.h includes deck/chart_window.h: a "
                                         "window's header includes no other window's header")
set(HEADER_INCLUDES_deck)
# ... and two windows do not include each other's headers.
set(INCLUDES_deck base mid low chart)
set(INCLUDES_chart deck)
check_case(windows_include_each_other "the windows of deck/deck_window.h and deck/chart_window.h "
                                      "include each other's headers")
set(SOURCES_deck)
set(INCLUDES_chart)
set(INCLUDES_deck base mid low)

# A file in a sub-folder of a library's folder that makes no library of its own: the library
# compiles and reads the files of its folder alone, so the file would be left out unseen.
set(STRAY deck/extra/stray.cpp)
check_case(source_in_a_sub_folder "src/deck/extra/stray.cpp is compiled by no target")
set(STRAY high/extra/stray.cpp)
check_case(source_under_a_core "src/high/extra/stray.cpp is compiled by no target")
set(STRAY deck/extra/stray.h)
check_case(header_in_a_sub_folder "src/deck/extra/stray.h stands in the folder of no library")
set(STRAY)

# The rooms of a library: base keeps its files in the rooms floor and deck, bottom up (its source
# floor/floor.cpp beside floor/floor.h, its source deck/deck.cpp beside deck/deck.h). Each case
# names what each of these files includes (ROOM_INCLUDES_<file>: floor.cpp, floor.h, deck.cpp,
# deck.h, by the headers' names floor and deck), in ROOM_LOOSE, a header put in the folder
# itself, outside the rooms, and in ROOM_STRAY, files (from base/) that no room holds.
function(check_rooms_case name)
  string(JOIN "" expected ${ARGN})
  set(_project ${FOLDER}/${name})
  set(_base ${_project}/src/base)
  foreach(_file IN ITEMS floor.cpp floor.h deck.cpp deck.h)
    string(REGEX REPLACE "\\..*" "" _room ${_file})
    set(_text "")
    if(_file MATCHES "\\.h$")
      set(_text "#pragma once\n")
    else()
      set(_text "#include \"base/${_room}/${_room}.h\"\n")
    endif()
    foreach(_h IN LISTS ROOM_INCLUDES_${_file})
      string(APPEND _text "#include \"base/${_h}/${_h}.h\"\n")
    endforeach()
    file(WRITE ${_base}/${_room}/${_file} "${_text}")
  endforeach()
  if(ROOM_LOOSE)
    file(WRITE ${_base}/loose.h "#pragma once\n")
  endif()
  foreach(_file IN LISTS ROOM_STRAY)
    file(WRITE ${_base}/${_file} "")
  endforeach()
  string(CONCAT _lists "add_library(base STATIC floor/floor.cpp deck/deck.cpp)\n"
                       "set_property(GLOBAL APPEND PROPERTY ZEN_QT_LIBRARIES base)\n"
                       "set_property(GLOBAL PROPERTY ZEN_LIBRARY_DIR_base \${CMAKE_CURRENT_SOURCE_DIR})\n"
                       "set_property(GLOBAL APPEND PROPERTY ZEN_BELOW_WINDOWS base)\n"
                       "zen_declare_rooms(base floor deck)\n")
  file(WRITE ${_base}/CMakeLists.txt "${_lists}")
  string(CONCAT _top "cmake_minimum_required(VERSION 3.25)\nproject(layering LANGUAGES NONE)\n"
                     "include(${LAYERING})\nset(ZEN_FOLDERS base)\nadd_subdirectory(src/base)\n"
                     "zen_check_cores()\n")
  file(WRITE ${_project}/CMakeLists.txt "${_top}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${_project} -B ${_project}/build
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(_failed TRUE)
  if(_out MATCHES "-- Configuring done")
    set(_failed FALSE)
  endif()
  string(REGEX REPLACE "[ \n]+" " " _said "${_err}")
  set(_wrong "")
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

# The upper room includes the lower, in its source and in its header: passes.
set(ROOM_INCLUDES_deck.cpp floor)
set(ROOM_INCLUDES_deck.h floor)
check_rooms_case(rooms_down "")
# The lower room's source includes the upper room's header: refused.
set(ROOM_INCLUDES_floor.cpp deck)
check_rooms_case(room_source_includes_up "src/base/floor/floor.cpp includes base/deck/deck.h, of "
                                         "the room deck, which stands above floor in the rooms of "
                                         "base \\(floor, deck, bottom up\\): a room includes only "
                                         "the rooms before it")
# ... and so is the lower room's header.
set(ROOM_INCLUDES_floor.cpp)
set(ROOM_INCLUDES_floor.h deck)
check_rooms_case(room_header_includes_up "src/base/floor/floor.h includes base/deck/deck.h, of the "
                                         "room deck, which stands above floor")
set(ROOM_INCLUDES_floor.h)
# A header in the library's folder itself stands in no room.
set(ROOM_LOOSE TRUE)
check_rooms_case(file_outside_the_rooms "src/base/loose.h stands in none of the rooms of base "
                                        "\\(floor, deck\\)")
set(ROOM_LOOSE)
# A source or a header in a sub-folder that is no room, and one a folder deeper than a room: the
# library compiles its rooms' own files alone.
set(ROOM_STRAY extra/stray.cpp)
check_rooms_case(source_in_no_room "src/base/extra/stray.cpp stands in none of the rooms of base "
                                   "\\(floor, deck\\)")
set(ROOM_STRAY extra/stray.h)
check_rooms_case(header_in_no_room "src/base/extra/stray.h stands in none of the rooms of base")
set(ROOM_STRAY deck/x/y.cpp)
check_rooms_case(source_below_a_room "src/base/deck/x/y.cpp stands deeper than the room deck of "
                                     "base \\(floor, deck\\): a room keeps its files in its own "
                                     "folder, src/base/deck,")
set(ROOM_STRAY floor/x/y.h)
check_rooms_case(header_below_a_room "src/base/floor/x/y.h stands deeper than the room floor of "
                                     "base")
set(ROOM_STRAY)

if(_failures)
  message(FATAL_ERROR "the layering check:${_failures}")
endif()
