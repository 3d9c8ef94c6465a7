# cmake --install <build> --prefix P: the command in P/bin, its manual page
# in P/share/man/man1, and the bash builtin, where it is built, in
# P/lib/bash, where bash looks for it by name. cmake --build <build>
# --target uninstall takes away what the installs put there since the last
# uninstall, and the folders they made, and nothing else.
include(GNUInstallDirs)

# Modes fixed here, not left to the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The folders that files go to, and every folder that install may make
# under the prefix.
set(destinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1)
set(installed_folders ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DATAROOTDIR}
                      ${CMAKE_INSTALL_BINDIR})
if(TARGET divide_bash_builtin)
  # Not the multiarch library folder: bash's search path names lib/bash.
  set(DIVIDE_BUILTIN_DESTINATION lib/bash)
  list(APPEND destinations lib/bash)
  list(APPEND installed_folders lib/bash lib)
endif()

# The record that uninstall reads (install-record.cmake): which folders are
# new, before anything is made, and at the end which files were put in.
function(install_record step)
  install(CODE "set(divide_record_step ${step})
    set(divide_record_build \"${CMAKE_BINARY_DIR}\")
    set(divide_record_destinations \"${destinations}\")
    set(divide_record_folders \"${installed_folders}\")
    include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install-record.cmake\")")
endfunction()
install_record(start)
install(TARGETS divide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DIVIDE_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET divide_bash_builtin)
  # dlopen needs no execute bit, and Debian's policy gives shared objects none.
  install(TARGETS divide_bash_builtin LIBRARY DESTINATION ${DIVIDE_BUILTIN_DESTINATION}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# The last of the install rules: CMake's list of the files installed is
# whole only after all the others.
install_record(end)

add_custom_target(
  uninstall
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  VERBATIM)
