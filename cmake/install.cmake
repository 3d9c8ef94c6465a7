# cmake --install <build> --prefix P: the command in P/bin, its manual page
# in P/share/man/man1.
include(GNUInstallDirs)

# Modes fixed here, not left to the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS divide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/divide.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
