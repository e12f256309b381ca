# The layering of the libraries, checked when the configuration ends (zen_check_cores, called
# once every folder has made its libraries). Dependencies point down: a core links and includes
# only cores below it and never Qt; a window library links only cores and the libraries below the
# windows; a library below the windows links only cores, Qt and other such libraries; a file
# includes only headers of libraries its own reaches through its links; a window's header includes
# no other window's header, and no two windows include each other's headers.
#
# The library makers of the top CMakeLists.txt record what the checks read, as global properties:
#   ZEN_CORES, with ZEN_CORE_DIR_<core>      each core library and its folder (zen_register_core)
#   ZEN_QT_LIBRARIES, ZEN_LIBRARY_DIR_<lib>  each Qt library and its folder
#   ZEN_WINDOW_LIBRARIES, ZEN_BELOW_WINDOWS  which of the Qt libraries are windows, which below them
# A folder's core is the one made in the folder (a folder that is all core) or in its core/, so the
# list of folders (ZEN_FOLDERS) is the only list of them.
include_guard(GLOBAL)

# Makes `name`, whose sources are those of the current folder, known as a core library.
function(zen_register_core name)
  set_property(GLOBAL APPEND PROPERTY ZEN_CORES ${name})
  set_property(GLOBAL PROPERTY ZEN_CORE_DIR_${name} ${CMAKE_CURRENT_SOURCE_DIR})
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

# Checks every core library: it links only core libraries, all the way down (so never Qt), and
# it links directly each core whose headers it includes. Then checks the window libraries and
# the libraries below them (zen_check_windows).
function(zen_check_cores)
  get_property(_cores GLOBAL PROPERTY ZEN_CORES)
  foreach(_core IN LISTS _cores)
    # Linked libraries, transitively.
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
    # Included cores, each linked directly.
    get_property(_dir GLOBAL PROPERTY ZEN_CORE_DIR_${_core})
    zen_direct_links(${_core} _direct)
    file(GLOB _files ${_dir}/*.cpp ${_dir}/*.h)
    foreach(_f IN LISTS _files)
      file(STRINGS ${_f} _includes REGEX "^#include \"[a-z_]+/")
      foreach(_inc IN LISTS _includes)
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" _folder "${_inc}")
        zen_core_of(${_folder} _needed)
        if(NOT _needed)
          message(FATAL_ERROR "${_f} includes ${_folder}/, which has no core library: a core "
                              "includes only cores")
        endif()
        if(NOT _needed STREQUAL _core AND NOT _needed IN_LIST _direct)
          message(FATAL_ERROR "${_f} includes ${_folder}/: ${_core} must link ${_needed}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  zen_check_windows()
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
    if(_d STREQUAL dir)
      set(${out} ${_lib} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Checks every window library and every library below the windows: a window library links only
# cores and libraries below the windows (platform, the altitude panel, ...), never another window
# library; a library below the windows links only cores, Qt and other such libraries. Each
# includes only headers of itself and of the libraries it reaches through its links, so that no
# window includes a window of another library; a window's header includes no other window's
# header, and no two windows include each other's headers.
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
    # Linked libraries, transitively, with the library itself.
    set(_reached ${_lib})
    set(_todo ${_direct})
    while(_todo)
      list(POP_FRONT _todo _t)
      if(_t IN_LIST _reached OR NOT TARGET ${_t})
        continue()
      endif()
      list(APPEND _reached ${_t})
      zen_direct_links(${_t} _more)
      list(APPEND _todo ${_more})
    endwhile()
    # Included headers, each of a library reached: those of the library's own sources and of every
    # header in its folder (a source of the folder that another library compiles, as the shell's
    # window table is, answers to that library).
    get_property(_dir GLOBAL PROPERTY ZEN_LIBRARY_DIR_${_lib})
    get_target_property(_files ${_lib} SOURCES)
    list(FILTER _files INCLUDE REGEX "\\.cpp$")
    file(GLOB _headers ${_dir}/*.h)
    list(APPEND _files ${_headers})
    set(_opens)
    foreach(_f IN LISTS _files)
      # A window's header: it declares a window class (with its registry name); a window's
      # source: the source beside such a header.
      file(RELATIVE_PATH _own ${PROJECT_SOURCE_DIR}/src ${_f})
      string(REGEX REPLACE "\\.cpp$" ".h" _own ${_own})
      set(_window_header FALSE)
      set(_window_source FALSE)
      if(EXISTS ${PROJECT_SOURCE_DIR}/src/${_own})
        file(STRINGS ${PROJECT_SOURCE_DIR}/src/${_own} _names REGEX "kName\\[\\]")
        if(_names AND _f MATCHES "\\.h$")
          set(_window_header TRUE)
        elseif(_names)
          set(_window_source TRUE)
        endif()
      endif()
      file(STRINGS ${_f} _includes REGEX "^#include \"[a-z0-9_/]+\\.h\"")
      foreach(_inc IN LISTS _includes)
        string(REGEX REPLACE "^#include \"([a-z0-9_/]+)/[a-z0-9_]+\\.h\".*" "\\1" _folder "${_inc}")
        string(REGEX REPLACE "^#include \"([a-z0-9_/]+\\.h)\".*" "\\1" _header "${_inc}")
        zen_library_of_dir(${PROJECT_SOURCE_DIR}/src/${_folder} _owner)
        if(NOT _owner)
          continue()
        endif()
        if(_owner STREQUAL _lib AND NOT _header STREQUAL _own)
          file(STRINGS ${PROJECT_SOURCE_DIR}/src/${_header} _names REGEX "kName\\[\\]")
          if(_names AND _window_header)
            message(FATAL_ERROR "${_f} includes ${_header}: a window's header includes no other "
                                "window's header (what two windows share has a header of its own)")
          elseif(_names AND _window_source)
            list(APPEND _opens "${_own}>${_header}")
          endif()
        endif()
        if(_owner IN_LIST _windows AND NOT _owner STREQUAL _lib)
          message(FATAL_ERROR "${_f} includes ${_folder}/, the windows of ${_owner}: no window "
                              "includes a window of another library (what two windows share "
                              "lives below them)")
        endif()
        if(NOT _owner IN_LIST _reached)
          message(FATAL_ERROR "${_f} includes ${_folder}/: ${_lib} must link ${_owner}")
        endif()
      endforeach()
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
  endforeach()
endfunction()
