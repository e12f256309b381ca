# The layering of the libraries, checked when the configuration ends (zen_check_cores, called
# once every folder has made its libraries). Dependencies point down: a core links and includes
# only cores below it and never Qt; a window library links only cores and the libraries below the
# windows; a library below the windows links only cores, Qt and other such libraries; the window
# table (src/shell) and the program link what they need above them. ZEN_FOLDERS lists the folders
# bottom up, and every library links only libraries of its own folder and of the folders listed
# before it. No library links one that links it, directly or through others: a cycle of links is
# refused, and so is an include that reaches up to a library linking the includer (what both need
# moves below both). Each of these includes only headers of libraries it reaches through its links
# (a core: of the cores it links directly), and links no core whose headers it does not include; a
# window's header includes no other window's header, and no two windows include each other's
# headers. A library of many concerns keeps its files in rooms, sub-folders in an order of their
# own (zen_declare_rooms): a file of a room includes only headers of its room and of the rooms
# before it, and no file stands outside the rooms or deeper than a room. No source or header of
# src/ is left out unseen: each source is compiled by a target, each header stands in the folder
# of a library (or in one of its rooms), where the checks read it (zen_check_files).
#
# A library's own files are its sources, the header beside each (foo.h beside foo.cpp), every
# header of the folder it is made in (but one beside a source it does not compile), and the
# headers of the same folder these include, and the headers those include in turn: a header that
# no source of its folder includes is checked as its library's all the same (the libraries that
# include it read only their own files). An include names a file of the project when its
# first folder is one of src/ ("sight/core/fix.h"), in quotes or in angle brackets. The library a
# header belongs to is the one whose sources hold the source beside it, or else the one made in
# its folder.
#
# The library makers of the top CMakeLists.txt record what the checks read, as global properties:
#   ZEN_CORES, with ZEN_CORE_DIR_<core>      each core library and its folder (zen_register_core)
#   ZEN_QT_LIBRARIES, ZEN_LIBRARY_DIR_<lib>  each Qt library and its folder
#   ZEN_WINDOW_LIBRARIES, ZEN_BELOW_WINDOWS  which of the Qt libraries are windows, which below them
#   ZEN_TABLE_LIBRARIES                      the libraries of the window table (zen_table_library)
#   ZEN_PROGRAMS                             the program (zen_register_program)
#   ZEN_ROOMS_<lib>                          the rooms of a library, bottom up (zen_declare_rooms)
# A folder's core is the one made in the folder (a folder that is all core) or in its core/, so the
# list of folders (ZEN_FOLDERS) is the only list of them.
include_guard(GLOBAL)

# Makes `name`, whose sources are those of the current folder, known as a core library.
function(zen_register_core name)
  set_property(GLOBAL APPEND PROPERTY ZEN_CORES ${name})
  set_property(GLOBAL PROPERTY ZEN_CORE_DIR_${name} ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Makes the executable `name` known as the program, checked as the libraries are.
function(zen_register_program name)
  set_property(GLOBAL APPEND PROPERTY ZEN_PROGRAMS ${name})
endfunction()

# Makes the sub-folders `rooms` of the folder of the Qt library `name` its rooms, bottom up: its
# files stand in them, and a file of a room includes only headers of its own room and of the rooms
# before it.
function(zen_declare_rooms name)
  set_property(GLOBAL PROPERTY ZEN_ROOMS_${name} ${ARGN})
endfunction()

# The room of `file`, one of the files of `lib`, and its place in the library's rooms (bottom
# up): `out` is the first folder of its path below the library's folder (empty for a file of the
# folder itself), `rank_out` its place among the rooms (-1 for none of them).
function(zen_room_of lib file out rank_out)
  get_property(_dir GLOBAL PROPERTY ZEN_LIBRARY_DIR_${lib})
  get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${lib})
  file(RELATIVE_PATH _rel ${_dir} ${file})
  set(_room "")
  if(_rel MATCHES "/")
    string(REGEX MATCH "^[^/]+" _room "${_rel}")
  endif()
  list(FIND _rooms "${_room}" _rank)
  set(${out} "${_room}" PARENT_SCOPE)
  set(${rank_out} ${_rank} PARENT_SCOPE)
endfunction()

# The core library of a source folder ("almanac", "sight"), as the folders declared them: the
# library made in the folder itself for a folder that is one core (almanac), the one in its core/
# for a subsystem with windows beside its core (sight_core); empty for a folder with no core.
function(zen_core_of folder out)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  set(${out} "" PARENT_SCOPE)
  foreach(_core IN LISTS _cores)
    get_property(_d GLOBAL PROPERTY ZEN_CORE_DIR_${_core})
    if(_d STREQUAL "${PROJECT_SOURCE_DIR}/src/${folder}" OR
       _d STREQUAL "${PROJECT_SOURCE_DIR}/src/${folder}/core")
      set(${out} ${_core} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The libraries `target` links directly.
function(zen_direct_links target out)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(_links ${target} LINK_LIBRARIES)
  endif()
  if(NOT _links)
    set(_links)
  endif()
  set(${out} ${_links} PARENT_SCOPE)
endfunction()

# The project's own libraries among those `target` links directly: not those of Qt or the system
# (imported), nor a name that is no target (a library of the system named by its file).
function(zen_project_links target out)
  zen_direct_links(${target} _links)
  set(_own)
  foreach(_l IN LISTS _links)
    if(NOT TARGET ${_l})
      continue()
    endif()
    get_target_property(_imported ${_l} IMPORTED)
    if(NOT _imported)
      list(APPEND _own ${_l})
    endif()
  endforeach()
  set(${out} ${_own} PARENT_SCOPE)
endfunction()

# The libraries `target` links, all the way down, with `target` itself.
function(zen_reached target out)
  set(_reached)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(_t IN_LIST _reached OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _reached ${_t})
    zen_direct_links(${_t} _more)
    list(APPEND _todo ${_more})
  endwhile()
  set(${out} ${_reached} PARENT_SCOPE)
endfunction()

# The shortest chain of links from `from` down to `to`, both included ("sight_core;almanac"):
# empty when `from` does not reach `to`. Only the project's own libraries are followed, not those
# of Qt or the system.
function(zen_link_path from to out)
  set(_seen ${from})
  set(_todo ${from})
  set(${out} "" PARENT_SCOPE)
  while(_todo)
    list(POP_FRONT _todo _t)
    zen_project_links(${_t} _links)
    foreach(_l IN LISTS _links)
      string(MAKE_C_IDENTIFIER "${_l}" _key)
      if(_l STREQUAL to)
        set(_path ${_l})
        set(_at ${_t})
        while(NOT _at STREQUAL from)
          list(PREPEND _path ${_at})
          string(MAKE_C_IDENTIFIER "${_at}" _k)
          set(_at ${_via_${_k}})
        endwhile()
        list(PREPEND _path ${from})
        set(${out} ${_path} PARENT_SCOPE)
        return()
      endif()
      if(NOT _l IN_LIST _seen)
        list(APPEND _seen ${_l})
        list(APPEND _todo ${_l})
        set(_via_${_key} ${_t})
      endif()
    endforeach()
  endwhile()
endfunction()

# The place of `lib`'s folder in ZEN_FOLDERS, which lists the folders bottom up (-1 for a library
# of no such folder).
function(zen_folder_rank lib out)
  get_property(_dir GLOBAL PROPERTY ZEN_CORE_DIR_${lib})
  if(NOT _dir)
    get_property(_dir GLOBAL PROPERTY ZEN_LIBRARY_DIR_${lib})
  endif()
  if(NOT _dir)
    get_target_property(_dir ${lib} SOURCE_DIR)
  endif()
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/src ${_dir})
  string(REGEX MATCH "^[^/]+" _folder "${_rel}")
  list(FIND ZEN_FOLDERS "${_folder}" _rank)
  set(${out} ${_rank} PARENT_SCOPE)
endfunction()

# Refuses a cycle of links between the libraries `libs`: a library that links itself, directly
# or through others. Links point down, so no library links one that links it; the message names
# the cycle and, where the folders' order (ZEN_FOLDERS, bottom up) tells it, the link that reaches
# up.
function(zen_check_no_cycle libs)
  foreach(_lib IN LISTS libs)
    zen_project_links(${_lib} _direct)
    foreach(_l IN LISTS _direct)
      if(_l STREQUAL _lib)
        set(_back ${_lib})
      else()
        zen_link_path(${_l} ${_lib} _back)
      endif()
      if(NOT _back)
        continue()
      endif()
      set(_cycle ${_lib} ${_back})
      list(JOIN _cycle " -> " _shown)
      # The link that reaches up: from a folder below to one above it.
      set(_up "")
      set(_from "")
      foreach(_to IN LISTS _cycle)
        if(_from AND NOT _up)
          zen_folder_rank(${_from} _rf)
          zen_folder_rank(${_to} _rt)
          if(_rf GREATER_EQUAL 0 AND _rt GREATER _rf)
            set(_up "${_from} links ${_to}, which stands above it (ZEN_FOLDERS): ")
          endif()
        endif()
        set(_from ${_to})
      endforeach()
      if(_l STREQUAL _lib)
        message(FATAL_ERROR "${_lib} links itself: drop that link")
      elseif(_up)
        set(_mend "${_up}move what both need below both (into a core both link) and drop that link")
      else()
        string(CONCAT _mend "Move what both need below both (into a core both link) and drop "
                            "the link that reaches up")
      endif()
      message(FATAL_ERROR "the libraries link in a cycle: ${_shown}. Links point down: no "
                          "library links one that links it, directly or through others. ${_mend}")
    endforeach()
  endforeach()
endfunction()

# Refuses a link that reaches up: from one of the libraries `libs` to a library of a folder listed
# after its own in ZEN_FOLDERS (bottom up). Links within a folder are left to the other checks, and
# the libraries of Qt and the system stand in no folder.
function(zen_check_link_order libs)
  foreach(_lib IN LISTS libs)
    zen_folder_rank(${_lib} _rf)
    if(_rf LESS 0)
      continue()
    endif()
    zen_project_links(${_lib} _direct)
    foreach(_l IN LISTS _direct)
      zen_folder_rank(${_l} _rt)
      if(_rt GREATER _rf)
        list(GET ZEN_FOLDERS ${_rf} _from)
        list(GET ZEN_FOLDERS ${_rt} _to)
        message(FATAL_ERROR "${_lib} links ${_l}, which stands above it: the folder ${_to} comes "
                            "after ${_from} in ZEN_FOLDERS, which lists the folders bottom up, and "
                            "links point down. Move what ${_lib} needs of ${_l} below both (into "
                            "a core both link) and drop that link, or list ${_to} before ${_from} "
                            "where it does stand below it (the order of the window folders is also "
                            "the order of the window parts at run time)")
      endif()
    endforeach()
  endforeach()
endfunction()

# The library whose sources are in folder `dir` (empty when none is).
function(zen_library_of_dir dir out)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  get_property(_qt GLOBAL PROPERTY ZEN_QT_LIBRARIES)
  set(${out} "" PARENT_SCOPE)
  foreach(_lib IN LISTS _cores)
    get_property(_d GLOBAL PROPERTY ZEN_CORE_DIR_${_lib})
    if(_d STREQUAL dir)
      set(${out} ${_lib} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  foreach(_lib IN LISTS _qt)
    get_property(_d GLOBAL PROPERTY ZEN_LIBRARY_DIR_${_lib})
    get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${_lib})
    set(_room_dirs)
    foreach(_room IN LISTS _rooms)
      list(APPEND _room_dirs ${_d}/${_room})
    endforeach()
    if(_d STREQUAL dir OR dir IN_LIST _room_dirs)
      set(${out} ${_lib} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The folders whose files belong to a library: each core's folder, each Qt library's folder, and
# the rooms of a library of rooms in place of its folder.
function(zen_library_folders out)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  get_property(_qt GLOBAL PROPERTY ZEN_QT_LIBRARIES)
  set(_folders)
  foreach(_lib IN LISTS _cores)
    get_property(_d GLOBAL PROPERTY ZEN_CORE_DIR_${_lib})
    list(APPEND _folders ${_d})
  endforeach()
  foreach(_lib IN LISTS _qt)
    get_property(_d GLOBAL PROPERTY ZEN_LIBRARY_DIR_${_lib})
    get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${_lib})
    if(NOT _rooms)
      list(APPEND _folders ${_d})
    endif()
    foreach(_room IN LISTS _rooms)
      list(APPEND _folders ${_d}/${_room})
    endforeach()
  endforeach()
  set(${out} ${_folders} PARENT_SCOPE)
endfunction()

# The sources every target of the project compiles (full paths), from the top folder down.
function(zen_compiled_sources out)
  set(_compiled)
  set(_todo ${PROJECT_SOURCE_DIR})
  while(_todo)
    list(POP_FRONT _todo _dir)
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_sources ${_t} SOURCES)
      get_target_property(_at ${_t} SOURCE_DIR)
      foreach(_s IN LISTS _sources)
        if(_s MATCHES "\\.cpp$" AND NOT _s MATCHES "^\\$<")
          get_filename_component(_full ${_s} ABSOLUTE BASE_DIR ${_at})
          list(APPEND _compiled ${_full})
        endif()
      endforeach()
    endforeach()
    get_property(_below DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _todo ${_below})
  endwhile()
  set(${out} ${_compiled} PARENT_SCOPE)
endfunction()

# Refuses a source under `folder` (a folder of the project) that no target compiles: a file the
# build would leave out without a word. The glob is looked at again at each build, so that a
# source added later configures again and meets this check.
function(zen_check_compiled folder)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS LIST_DIRECTORIES false ${folder}/*.cpp)
  zen_compiled_sources(_compiled)
  foreach(_f IN LISTS _sources)
    if(NOT _f IN_LIST _compiled)
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_f})
      message(FATAL_ERROR "${_rel} is compiled by no target: a library or a program compiles "
                          "the sources of its own folder (a library of rooms, those of its rooms) "
                          "and none of a sub-folder; move it there, or make it a source of its "
                          "target")
    endif()
  endforeach()
endfunction()

# Refuses a file of src/ that the build would leave out unseen. In the folder of a library of
# rooms, each source and header stands in a room itself: not in the folder, nor in a sub-folder
# that is no room, nor deeper than a room (the library compiles and the checks read its rooms'
# files alone); a sub-folder that makes a library of its own is that library's. Elsewhere, each
# source is compiled by a target (zen_check_compiled) and each header stands in a folder of a
# library, where the checks read it.
function(zen_check_files)
  zen_library_folders(_folders)
  get_property(_qt GLOBAL PROPERTY ZEN_QT_LIBRARIES)
  foreach(_lib IN LISTS _qt)
    get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${_lib})
    if(NOT _rooms)
      continue()
    endif()
    get_property(_dir GLOBAL PROPERTY ZEN_LIBRARY_DIR_${_lib})
    list(JOIN _rooms ", " _shown)
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${_dir}/*.cpp ${_dir}/*.h)
    foreach(_f IN LISTS _files)
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_f})
      file(RELATIVE_PATH _in ${_dir} ${_f})
      string(REGEX MATCH "^[^/]+" _first "${_in}")
      if(_in MATCHES "/" AND NOT _first IN_LIST _rooms AND ${_dir}/${_first} IN_LIST _folders)
        continue()  # another library's folder
      endif()
      zen_room_of(${_lib} ${_f} _room _rank)
      if(_rank LESS 0)
        message(FATAL_ERROR "${_rel} stands in none of the rooms of ${_lib} (${_shown}): put it "
                            "in the room of its concern")
      endif()
      if(_in MATCHES "^[^/]+/[^/]+/")
        file(RELATIVE_PATH _room_dir ${PROJECT_SOURCE_DIR} ${_dir}/${_room})
        message(FATAL_ERROR "${_rel} stands deeper than the room ${_room} of ${_lib} (${_shown}): "
                            "a room keeps its files in its own folder, ${_room_dir}, whose files "
                            "alone the build compiles; put it there or in the room of its concern")
      endif()
    endforeach()
  endforeach()
  zen_check_compiled(${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(_h IN LISTS _headers)
    get_filename_component(_there ${_h} DIRECTORY)
    if(NOT _there IN_LIST _folders)
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_h})
      message(FATAL_ERROR "${_rel} stands in the folder of no library, where no check reads it: "
                          "put it in the folder of the library it belongs to")
    endif()
  endforeach()
endfunction()

# What `file` includes: in `out`, the project's files it names (full paths), each once, in quotes
# or in angle brackets, a path from src/ (or from tests/, for a test's header) or one beside the
# file; in `qt_out`, the Qt headers it names (<QString>, <QtWidgets/QLabel>). Other headers (the
# standard library's, GoogleTest's, the system's) are left out.
function(zen_includes_of file out qt_out)
  string(MAKE_C_IDENTIFIER "${file}" _key)
  get_property(_known GLOBAL PROPERTY ZEN_INCLUDES_READ_${_key} SET)
  if(NOT _known)
    get_filename_component(_here ${file} DIRECTORY)
    file(STRINGS ${file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(_files)
    set(_qt)
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" _path "${_line}")
      string(REGEX MATCH "^[^/]+" _first "${_path}")
      if(_line MATCHES "\"" AND EXISTS ${_here}/${_path} AND NOT IS_DIRECTORY ${_here}/${_path})
        get_filename_component(_full ${_here}/${_path} ABSOLUTE)
        list(APPEND _files ${_full})
      elseif(NOT _path STREQUAL _first AND IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${_first})
        # A test's header beside the tests of a folder ("sight/fix_sights.h") is one of tests/.
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${_path} AND
           EXISTS ${PROJECT_SOURCE_DIR}/tests/${_path})
          list(APPEND _files ${PROJECT_SOURCE_DIR}/tests/${_path})
        else()
          list(APPEND _files ${PROJECT_SOURCE_DIR}/src/${_path})
        endif()
      elseif(_first MATCHES "^Q[A-Za-z]*$")
        list(APPEND _qt ${_path})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _files)
    set_property(GLOBAL PROPERTY ZEN_INCLUDES_READ_${_key} TRUE)
    set_property(GLOBAL PROPERTY ZEN_INCLUDES_${_key} ${_files})
    set_property(GLOBAL PROPERTY ZEN_QT_INCLUDES_${_key} ${_qt})
  endif()
  get_property(_files GLOBAL PROPERTY ZEN_INCLUDES_${_key})
  get_property(_qt GLOBAL PROPERTY ZEN_QT_INCLUDES_${_key})
  set(${out} ${_files} PARENT_SCOPE)
  set(${qt_out} ${_qt} PARENT_SCOPE)
endfunction()

# Whether `header` declares a window class: a class with its registry name, kName[].
function(zen_is_window_header header out)
  string(MAKE_C_IDENTIFIER "${header}" _key)
  get_property(_known GLOBAL PROPERTY ZEN_WINDOW_HEADER_READ_${_key} SET)
  if(NOT _known)
    set(_is FALSE)
    if(header MATCHES "\\.h$" AND EXISTS ${header})
      file(STRINGS ${header} _names REGEX "^[ \t]*static constexpr const char kName\\[\\]")
      if(_names)
        set(_is TRUE)
      endif()
    endif()
    set_property(GLOBAL PROPERTY ZEN_WINDOW_HEADER_READ_${_key} ${_is})
  endif()
  get_property(_is GLOBAL PROPERTY ZEN_WINDOW_HEADER_READ_${_key})
  set(${out} ${_is} PARENT_SCOPE)
endfunction()

# The own files of `target` (full paths): its sources, the header beside each, every header of the
# folder it is made in (ZEN_CORE_DIR_<target> or ZEN_LIBRARY_DIR_<target>) but one beside a source
# it does not compile, and the headers of the same folder these include, and those these include
# in turn. Each source also records its library as the owner of the header beside it
# (ZEN_HEADER_OWNER_<path>). The libraries of the window table and the program, made of sources
# picked one by one, own no folder.
function(zen_own_files target out)
  get_target_property(_type ${target} TYPE)
  set(_files)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_sources ${target} SOURCES)
    get_target_property(_dir ${target} SOURCE_DIR)
    foreach(_s IN LISTS _sources)
      if(NOT _s MATCHES "\\.(cpp|h)$" OR _s MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(_full ${_s} ABSOLUTE BASE_DIR ${_dir})
      list(APPEND _files ${_full})
      string(REGEX REPLACE "\\.cpp$" ".h" _beside ${_full})
      if(_full MATCHES "\\.cpp$" AND EXISTS ${_beside})
        list(APPEND _files ${_beside})
        string(MAKE_C_IDENTIFIER "${_beside}" _key)
        set_property(GLOBAL PROPERTY ZEN_HEADER_OWNER_${_key} ${target})
      endif()
    endforeach()
  endif()
  get_property(_folder GLOBAL PROPERTY ZEN_CORE_DIR_${target})
  if(NOT _folder)
    get_property(_folder GLOBAL PROPERTY ZEN_LIBRARY_DIR_${target})
  endif()
  if(_folder)
    file(GLOB _headers ${_folder}/*.h)
    get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${target})
    foreach(_room IN LISTS _rooms)
      file(GLOB _in_room ${_folder}/${_room}/*.h)
      list(APPEND _headers ${_in_room})
    endforeach()
    foreach(_h IN LISTS _headers)
      string(REGEX REPLACE "\\.h$" ".cpp" _source ${_h})
      if(NOT _h IN_LIST _files AND NOT EXISTS ${_source})
        list(APPEND _files ${_h})
      endif()
    endforeach()
  endif()
  set(_todo ${_files})
  while(_todo)
    list(POP_FRONT _todo _f)
    get_filename_component(_here ${_f} DIRECTORY)
    zen_includes_of(${_f} _includes _qt)
    foreach(_inc IN LISTS _includes)
      get_filename_component(_there ${_inc} DIRECTORY)
      if(_there STREQUAL _here AND _inc MATCHES "\\.h$" AND NOT _inc IN_LIST _files)
        list(APPEND _files ${_inc})
        list(APPEND _todo ${_inc})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

# The library a project header belongs to, as `target` sees it: the library whose sources hold
# the source beside it; else `target` itself, when it is one of `target`'s own files; else the
# library made in its folder. Empty for a file of no library.
function(zen_owner_of header target own out)
  string(MAKE_C_IDENTIFIER "${header}" _key)
  get_property(_owner GLOBAL PROPERTY ZEN_HEADER_OWNER_${_key})
  if(NOT _owner AND header IN_LIST own)
    set(_owner ${target})
  endif()
  if(NOT _owner)
    get_filename_component(_dir ${header} DIRECTORY)
    zen_library_of_dir(${_dir} _owner)
  endif()
  set(${out} "${_owner}" PARENT_SCOPE)
endfunction()

# The checks of the includes of `target`'s own files, whatever kind of library it is: each project
# header included belongs to a library `target` reaches through its links, and each core that
# `target` links directly has a header included by one of its own files (a core linked for
# nothing is refused). A core includes only headers of cores it links directly, and no Qt header.
# The windows' rules: no window includes a window of another library, a window's header includes
# no other window's header, and no two windows include each other's headers.
function(zen_check_includes target)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  get_property(_windows GLOBAL PROPERTY ZEN_WINDOW_LIBRARIES)
  set(_is_core FALSE)
  if(target IN_LIST _cores)
    set(_is_core TRUE)
  endif()
  zen_direct_links(${target} _direct)
  zen_reached(${target} _reached)
  get_property(_own GLOBAL PROPERTY ZEN_OWN_FILES_${target})
  get_property(_rooms GLOBAL PROPERTY ZEN_ROOMS_${target})
  set(_used)
  set(_opens)
  foreach(_f IN LISTS _own)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_f})
    zen_includes_of(${_f} _includes _qt)
    if(_rooms)
      zen_room_of(${target} ${_f} _room _rank)  # one of the rooms (zen_check_files)
    endif()
    if(_is_core AND _qt)
      list(GET _qt 0 _first)
      message(FATAL_ERROR "${_rel} includes <${_first}>: ${target} is a core library, and a core "
                          "includes no Qt header")
    endif()
    # A window's header: it declares a window class (with its registry name); a window's source:
    # the source beside such a header.
    string(REGEX REPLACE "\\.cpp$" ".h" _beside ${_f})
    set(_window_header FALSE)
    set(_window_source FALSE)
    if(target IN_LIST _windows)
      zen_is_window_header(${_beside} _names)
      if(_names AND _f MATCHES "\\.h$")
        set(_window_header TRUE)
      elseif(_names)
        set(_window_source TRUE)
      endif()
    endif()
    foreach(_inc IN LISTS _includes)
      if(NOT _inc MATCHES "^${PROJECT_SOURCE_DIR}/src/.*\\.h$")
        continue()  # a source of the meta-object compiler, a test's own header
      endif()
      file(RELATIVE_PATH _header ${PROJECT_SOURCE_DIR}/src ${_inc})
      if(NOT EXISTS ${_inc})
        message(FATAL_ERROR "${_rel} includes ${_header}, which is no file of src/")
      endif()
      zen_owner_of(${_inc} ${target} "${_own}" _owner)
      if(NOT _owner)
        message(FATAL_ERROR "${_rel} includes ${_header}, which belongs to no library")
      endif()
      list(APPEND _used ${_owner})
      if(_rooms AND _owner STREQUAL target)
        zen_room_of(${target} ${_inc} _there _there_rank)
        if(_there_rank GREATER _rank)
          list(JOIN _rooms ", " _shown)
          message(FATAL_ERROR "${_rel} includes ${_header}, of the room ${_there}, which stands "
                              "above ${_room} in the rooms of ${target} (${_shown}, bottom up): "
                              "a room includes only the rooms before it; move what both need "
                              "into a room below both")
        endif()
      endif()
      if(_is_core AND NOT _owner IN_LIST _cores)
        message(FATAL_ERROR "${_rel} includes ${_header}, a header of ${_owner}: ${target} is a "
                            "core library, and a core includes only cores")
      endif()
      if(_owner STREQUAL target AND (_window_header OR _window_source))
        zen_is_window_header(${_inc} _names)
        file(RELATIVE_PATH _mine ${PROJECT_SOURCE_DIR}/src ${_beside})
        if(_names AND NOT _header STREQUAL _mine)
          if(_window_header)
            message(FATAL_ERROR "${_rel} includes ${_header}: a window's header includes no "
                                "other window's header (what two windows share has a header of "
                                "its own)")
          endif()
          list(APPEND _opens "${_mine}>${_header}")
        endif()
      endif()
      if(target IN_LIST _windows AND _owner IN_LIST _windows AND NOT _owner STREQUAL target)
        message(FATAL_ERROR "${_rel} includes ${_header}, of the windows of ${_owner}: no window "
                            "includes a window of another library (what two windows share lives "
                            "below them)")
      endif()
      # Two rules, each a condition of its own: every library reaches the owner of each header it
      # includes through its links, and a core links that owner directly. (As one chain of ANDs
      # and an OR, if() would not group them as they read, and ask the reach of the cores alone.)
      set(_unlinked FALSE)
      if(NOT _owner IN_LIST _reached)
        set(_unlinked TRUE)
      endif()
      if(_is_core AND NOT _owner STREQUAL target AND NOT _owner IN_LIST _direct)
        set(_unlinked TRUE)
      endif()
      if(_unlinked)
        zen_link_path(${_owner} ${target} _down)
        if(_down)
          list(JOIN _down " -> " _shown)
          message(FATAL_ERROR "${_rel} includes ${_header}, a header of ${_owner}, which stands "
                              "above ${target} (${_shown}): the include reaches up, and linking "
                              "${_owner} would make a cycle; move what both need below both (into "
                              "a core both link)")
        endif()
        message(FATAL_ERROR "${_rel} includes ${_header}: ${target} must link ${_owner}")
      endif()
    endforeach()
  endforeach()
  # A core linked for nothing.
  foreach(_l IN LISTS _direct)
    if(_l IN_LIST _cores AND NOT _l IN_LIST _used)
      message(FATAL_ERROR "${target} links the core ${_l} and includes none of its headers: "
                          "it links only what its own files use")
    endif()
  endforeach()
  # A window includes the header of a window it opens; that window never includes its own.
  foreach(_open IN LISTS _opens)
    string(REPLACE ">" ";" _pair ${_open})
    list(GET _pair 0 _a)
    list(GET _pair 1 _b)
    if("${_b}>${_a}" IN_LIST _opens)
      message(FATAL_ERROR "the windows of ${_a} and ${_b} include each other's headers: the one "
                          "that opens the other includes its header, the other reaches what it "
                          "needs through a header of its own or a link the shell makes")
    endif()
  endforeach()
endfunction()

# Checks every library and the program. The files first: none of src/ is left out unseen
# (zen_check_files). Then the links: no library links itself, directly or
# through others (zen_check_no_cycle); none links a library of a folder listed after its own
# (zen_check_link_order); a core links only core libraries, all the way down (so never Qt); then
# the window libraries and the libraries below them (zen_check_windows). Then the includes of each
# one's own files (zen_check_includes), once every library's own files are known.
function(zen_check_cores)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  get_property(_qt GLOBAL PROPERTY ZEN_QT_LIBRARIES)
  get_property(_tables GLOBAL PROPERTY ZEN_TABLE_LIBRARIES)
  get_property(_programs GLOBAL PROPERTY ZEN_PROGRAMS)
  zen_check_files()
  set(_libraries ${_cores} ${_qt} ${_tables})
  zen_check_no_cycle("${_libraries}")
  set(_linking ${_libraries} ${_programs})
  zen_check_link_order("${_linking}")
  foreach(_core IN LISTS _cores)
    set(_todo ${_core})
    set(_seen)
    while(_todo)
      list(POP_FRONT _todo _t)
      zen_direct_links(${_t} _links)
      foreach(_lib IN LISTS _links)
        if(NOT _lib IN_LIST _cores)
          message(FATAL_ERROR "${_core} is a core library: it links ${_lib} (through ${_t}), "
                              "which is not a core library")
        endif()
        if(NOT _lib IN_LIST _seen)
          list(APPEND _seen ${_lib})
          list(APPEND _todo ${_lib})
        endif()
      endforeach()
    endwhile()
  endforeach()
  zen_check_windows()

  set(_all ${_cores} ${_qt} ${_tables} ${_programs})
  foreach(_lib IN LISTS _all)
    zen_own_files(${_lib} _own)
    set_property(GLOBAL PROPERTY ZEN_OWN_FILES_${_lib} ${_own})
  endforeach()
  foreach(_lib IN LISTS _all)
    zen_check_includes(${_lib})
  endforeach()
endfunction()

# Checks the links of every window library and every library below the windows: a window library
# links only cores and libraries below the windows (platform, the altitude panel, ...), never
# another window library; a library below the windows links only cores, Qt and other such
# libraries.
function(zen_check_windows)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  get_property(_windows GLOBAL PROPERTY ZEN_WINDOW_LIBRARIES)
  get_property(_below GLOBAL PROPERTY ZEN_BELOW_WINDOWS)
  get_property(_qt GLOBAL PROPERTY ZEN_QT_LIBRARIES)
  foreach(_lib IN LISTS _qt)
    if(NOT _lib IN_LIST _windows AND NOT _lib IN_LIST _below)
      message(FATAL_ERROR "${_lib}: a Qt library is a window library (zen_window_library) or a "
                          "library below the windows (zen_below_windows_library)")
    endif()
  endforeach()
  foreach(_lib IN LISTS _windows _below)
    zen_direct_links(${_lib} _direct)
    foreach(_l IN LISTS _direct)
      if(_l IN_LIST _cores OR _l IN_LIST _below)
        continue()
      endif()
      if(_lib IN_LIST _below AND _l MATCHES "^Qt6::")
        continue()
      endif()
      if(_lib IN_LIST _windows)
        message(FATAL_ERROR "${_lib} is a window library: it links ${_l}; a window library links "
                            "only cores, platform, the altitude panel and the other libraries "
                            "below the windows, never another window library")
      else()
        message(FATAL_ERROR "${_lib} is a library below the windows: it links ${_l}; it links "
                            "only cores, Qt and other libraries below the windows")
      endif()
    endforeach()
  endforeach()
endfunction()
