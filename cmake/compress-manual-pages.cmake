# Run by CPack on its staging tree, before the package is made.
file(GLOB_RECURSE manual_pages ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[1-9])
foreach(page IN LISTS manual_pages)
  # -n leaves out the time stamp, so the same source gives the same package.
  execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
