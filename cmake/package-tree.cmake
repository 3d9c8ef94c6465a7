# Run by cpack on its staged tree, before the package is made: what Debian's
# own tools (dh_strip, dh_installchangelogs, dh_compress) would do.
# cpack leaves DESTDIR set from its own install; these paths are absolute.
set(ENV{DESTDIR} "")
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(debian ${CPACK_DIVIDE_SOURCE_DIR}/packaging/debian)
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

# Symbols and the compiler's notes help nobody who runs the command; the
# builtin keeps the dynamic symbols that bash looks up.
execute_process(COMMAND ${CPACK_DIVIDE_STRIP} --remove-section=.comment --remove-section=.note
                        ${root}/bin/divide COMMAND_ERROR_IS_FATAL ANY)
if(CPACK_DIVIDE_BUILTIN_DESTINATION)
  execute_process(COMMAND ${CPACK_DIVIDE_STRIP} --remove-section=.comment --remove-section=.note
                          --strip-unneeded ${root}/${CPACK_DIVIDE_BUILTIN_DESTINATION}/divide
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# Modes fixed here, not left to the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(text OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A package without a Debian revision keeps its changelog as changelog.gz.
file(INSTALL ${debian}/copyright ${debian}/changelog DESTINATION ${doc} FILE_PERMISSIONS ${text})
if(CPACK_DIVIDE_STATIC)
  file(INSTALL ${debian}/lintian-overrides DESTINATION ${root}/share/lintian/overrides
       RENAME ${CPACK_PACKAGE_NAME} FILE_PERMISSIONS ${text})
endif()

# -n leaves out the name and time stamp that gzip would otherwise store.
file(GLOB_RECURSE compressed ${doc}/changelog ${root}/share/man/man*/*.[1-9])
foreach(file IN LISTS compressed)
  execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
