# cmake --install <build> --prefix P: the command in P/bin, its manual page
# in P/share/man/man1, and the bash builtin, where it is built, in
# P/lib/bash, where bash looks for it by name. cmake --build <build>
# --target uninstall takes away what the last install put there, and the
# folders it made, and nothing else.
include(GNUInstallDirs)

# Modes fixed here, not left to the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Every folder that install may make, deepest first.
set(installed_folders ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DATAROOTDIR}
                      ${CMAKE_INSTALL_BINDIR})
if(TARGET divide_bash_builtin)
  # Not the multiarch library folder: bash's search path names lib/bash.
  set(DIVIDE_BUILTIN_DESTINATION lib/bash)
  list(APPEND installed_folders lib/bash lib)
endif()

# Before anything is installed: which of the folders are new, so that
# uninstall removes those and leaves the ones that were there.
set(DIVIDE_INSTALL_FOLDERS_FILE ${CMAKE_BINARY_DIR}/install_folders.txt)
install(CODE "
  set(made)
  foreach(folder ${installed_folders})
    set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
    if(NOT IS_DIRECTORY \"\${path}\")
      list(APPEND made \"\${path}\")
    endif()
  endforeach()
  file(WRITE \"${DIVIDE_INSTALL_FOLDERS_FILE}\" \"\${made}\")
")
install(TARGETS divide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DIVIDE_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET divide_bash_builtin)
  # dlopen needs no execute bit, and Debian's policy gives shared objects none.
  install(TARGETS divide_bash_builtin LIBRARY DESTINATION ${DIVIDE_BUILTIN_DESTINATION}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

add_custom_target(
  uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${DIVIDE_INSTALL_FOLDERS_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  VERBATIM)
