# The test run's temporary folder (FOLDER), given to every test as TMPDIR.
#   cmake -DFOLDER=<folder> -DSTEP=empty -P temporary_folder.cmake   before the first test: the
#     folder, empty, open to every user as /tmp is (mode 1777: a child test run as the student
#     may make files in it, and must remove them as well)
#   cmake -DFOLDER=<folder> -DSTEP=check -P temporary_folder.cmake   after the last test: fails,
#     naming what is left, unless the folder is as the first step left it, empty
if(NOT FOLDER)
  message(FATAL_ERROR "no FOLDER given")
endif()
if(STEP STREQUAL "empty")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  execute_process(COMMAND chmod 1777 "${FOLDER}" RESULT_VARIABLE _failed)
  if(_failed)
    message(FATAL_ERROR "${FOLDER}: the mode could not be set")
  endif()
elseif(STEP STREQUAL "check")
  file(GLOB _left LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
  if(_left)
    execute_process(COMMAND ls -la "${FOLDER}" OUTPUT_VARIABLE _listing)
    message(FATAL_ERROR "The tests left in their temporary folder ${FOLDER}:\n${_listing}")
  endif()
else()
  message(FATAL_ERROR "STEP is empty or check")
endif()
