# Included by the install (cmake/install.cmake) at its start and at its end,
# with these set:
#   divide_record_step         start or end
#   divide_record_build        the build folder, which keeps the record
#   divide_record_destinations the folders under the prefix that files go to
#   divide_record_folders      every folder under the prefix that the install may make
# It keeps the record that the uninstall target reads (cmake/uninstall.cmake):
# install_files.txt and install_folders.txt, a path a line. CMake's own
# install_manifest.txt will not do: every install rewrites it, the
# package's staged one too, which would leave a prefix install unrecorded. This
# record grows until an uninstall empties it, so that one uninstall takes
# away what every install since the last one put in.
cmake_policy(VERSION 3.25)
# The package's staged install (cmake/package-deb.cmake) is its own.
if("$ENV{DIVIDE_PACKAGE_STAGING}")
  return()
endif()
set(files ${divide_record_build}/install_files.txt)
set(folders ${divide_record_build}/install_folders.txt)
# A relative prefix is taken from the current folder, as the install takes it.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH root NORMALIZE)
string(REGEX REPLACE "(.)/+$" "\\1" root "${root}")

# The folders from a path up that are not there, and the first that is.
function(walk_up path missing_variable there_variable)
  set(missing)
  while(NOT IS_DIRECTORY "${path}")
    list(APPEND missing "${path}")
    cmake_path(GET path PARENT_PATH parent)
    if(parent STREQUAL path)
      break()
    endif()
    set(path "${parent}")
  endwhile()
  set(${missing_variable} "${missing}" PARENT_SCOPE)
  set(${there_variable} "${path}" PARENT_SCOPE)
endfunction()

if(divide_record_step STREQUAL "start")
  # A folder that the install cannot write fails it with CMake's raw error;
  # say first why, and what to do.
  foreach(destination IN LISTS divide_record_destinations)
    walk_up("${root}/${destination}" missing path)
    execute_process(COMMAND test -w "${path}" RESULT_VARIABLE not_writable)
    if(not_writable)
      message(NOTICE "divide: this user may not write in ${path}, so cannot install into ${CMAKE_INSTALL_PREFIX}: "
                     "install as root (sudo before cmake --install), or into a prefix of your own (--prefix ~/.local)")
      break()
    endif()
  endforeach()

  # Which folders are new, before anything is made: the prefix's own
  # folders, then the prefix and those above it, up to the first that is
  # there.
  set(made)
  if(EXISTS ${folders})
    file(STRINGS ${folders} made)
  endif()
  set(new)
  foreach(folder IN LISTS divide_record_folders)
    list(APPEND new ${root}/${folder})
  endforeach()
  walk_up("${root}" missing path)
  list(APPEND new ${missing})
  foreach(path IN LISTS new)
    if(NOT IS_DIRECTORY "${path}")
      list(APPEND made "${path}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES made)
  list(JOIN made "\n" made)
  file(WRITE ${folders} "${made}")
else()
  # The manifest's paths leave out DESTDIR.
  set(installed)
  if(EXISTS ${files})
    file(STRINGS ${files} installed)
  endif()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND installed "$ENV{DESTDIR}${file}")
  endforeach()
  list(REMOVE_DUPLICATES installed)
  list(JOIN installed "\n" installed)
  file(WRITE ${files} "${installed}")
endif()
