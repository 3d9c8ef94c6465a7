# cmake --install <build> --prefix P: the command in P/bin, its manual page
# in P/share/man/man1. cmake --build <build> --target uninstall takes away
# what the last install put there, and the folders it made, and nothing else.
include(GNUInstallDirs)

# Modes fixed here, not left to the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Before anything is installed: which of the folders are new, so that
# uninstall removes those and leaves the ones that were there.
set(DIVIDE_INSTALL_FOLDERS_FILE ${CMAKE_BINARY_DIR}/install_folders.txt)
install(CODE "
  set(made)
  foreach(folder ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DATAROOTDIR} ${CMAKE_INSTALL_BINDIR})
    set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
    if(NOT IS_DIRECTORY \"\${path}\")
      list(APPEND made \"\${path}\")
    endif()
  endforeach()
  file(WRITE \"${DIVIDE_INSTALL_FOLDERS_FILE}\" \"\${made}\")
")
install(TARGETS divide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/divide.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(
  uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${DIVIDE_INSTALL_FOLDERS_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  VERBATIM)
