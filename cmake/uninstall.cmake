# The uninstall target: removes each file that the installs recorded, then
# the folders that they made, once those are empty again.
#   cmake -DBUILD=<build folder> -P cmake/uninstall.cmake
# The record (install-record.cmake writes it) stays until everything in it
# is gone: a file or folder that cannot be removed fails the target and
# leaves the record whole, so that the user who installed can run it again.
# What is already gone is no error, and neither is an uninstall with
# nothing left to remove: the state that the user asked for is there.
set(files ${BUILD}/install_files.txt)
set(folders ${BUILD}/install_folders.txt)
if(NOT EXISTS ${files})
  message(STATUS "Nothing to uninstall: this build has installed nothing since its last uninstall")
  return()
endif()

# rm and rmdir, not file(REMOVE), which says nothing of a file it could not
# remove; their messages name the file and the system's reason.
set(failures)
function(remove path) # rm for a file, rmdir for a folder
  set(command rm -f)
  if(IS_DIRECTORY ${path} AND NOT IS_SYMLINK ${path})
    set(command rmdir)
  endif()
  execute_process(COMMAND ${command} -- ${path} ERROR_VARIABLE reason ERROR_STRIP_TRAILING_WHITESPACE)
  if(EXISTS ${path} OR IS_SYMLINK ${path})
    if(reason STREQUAL "")
      set(reason "${path}: still there after ${command}")
    endif()
    set(failures ${failures} "  ${reason}\n" PARENT_SCOPE)
  else()
    if(command STREQUAL "rmdir")
      string(APPEND path /)
    endif()
    message(STATUS "Removed ${path}")
  endif()
endfunction()
file(STRINGS ${files} installed)
foreach(file IN LISTS installed)
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    remove(${file})
  endif()
endforeach()

# A folder is removed only once it is empty, so whatever else was put in it
# stays; children sort after their parents, so in reverse they come first.
set(made)
if(EXISTS ${folders} AND NOT failures)
  file(STRINGS ${folders} made)
endif()
list(SORT made ORDER DESCENDING)
foreach(folder IN LISTS made)
  if(NOT IS_DIRECTORY ${folder} OR IS_SYMLINK ${folder})
    continue()
  endif()
  file(GLOB left LIST_DIRECTORIES true ${folder}/*)
  if(left)
    message(STATUS "Kept ${folder}/: it holds what the install did not put there")
  else()
    remove(${folder})
  endif()
endforeach()
if(failures)
  list(JOIN failures "" failures)
  message(FATAL_ERROR "Could not remove these, so the record of the install stays in ${BUILD} "
    "(install_files.txt, install_folders.txt):\n${failures}"
    "Run this target as the user who installed: for a system prefix such as /usr/local, that is root "
    "(sudo cmake --build ${BUILD} --target uninstall).")
endif()
file(REMOVE ${files} ${folders} ${BUILD}/install_manifest.txt)
