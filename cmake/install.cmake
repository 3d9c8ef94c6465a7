# cmake --install <build> --prefix P: the command in P/bin, its manual page
# in P/share/man/man1.
include(GNUInstallDirs)

install(TARGETS divide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/divide.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
