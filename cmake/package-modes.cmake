# Run by cpack on each package it has made. dpkg's own tools write the
# members of a .deb (an ar archive) with mode 644; cpack takes the modes of
# the files it wrote, and so the builder's umask. Each member's mode field
# is set to 644 here, so that the umask cannot change the package's bytes.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE ${package} size)
  set(offset 8) # past "!<arch>\n"
  while(offset LESS size)
    # name 16, time 12, owner 6, group 6, mode 8, size 10, end 2
    file(READ ${package} header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
    endif()
    math(EXPR mode_offset "${offset} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd of=${package} bs=1 seek=${mode_offset} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
