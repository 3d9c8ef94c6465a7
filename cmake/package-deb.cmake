# The package target's work (cmake/package.cmake): the build installed into
# a tree under /usr, made into what Debian's own tools (dh_strip,
# dh_installchangelogs, dh_compress, dh_md5sums) would make of it, its
# control file written by dpkg-gencontrol and the archive by dpkg-deb.
#   cmake -DBUILD=<build folder> -P cmake/package-deb.cmake
# The package goes to DIVIDE_PACKAGE_OUTPUT, or else the build folder, and
# replaces any other version's package for the same architecture there, so
# that the folder holds the one just made.
cmake_policy(VERSION 3.25)
include(${BUILD}/package-settings.cmake)
set(output ${BUILD})
if(NOT "$ENV{DIVIDE_PACKAGE_OUTPUT}" STREQUAL "")
  file(REAL_PATH "$ENV{DIVIDE_PACKAGE_OUTPUT}" output)
endif()
set(architecture ${DIVIDE_PACKAGE_ARCHITECTURE})
set(name divide_${DIVIDE_PACKAGE_VERSION}_${architecture}.deb)
set(debian ${DIVIDE_PACKAGE_SOURCE_DIR}/packaging/debian)
set(work ${BUILD}/package-deb)
set(tree ${work}/root)
set(root ${tree}/usr)
set(doc ${root}/share/doc/divide)

function(run) # a command that must succeed; its output is shown only if it fails
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed:\n${out}")
  endif()
endfunction()

# Every time stamp in the package is the last commit's time, unless the
# caller chose one, so that the same commit gives the same bytes wherever
# and whenever it is built: from a git checkout, git says it; in a release
# tarball, git archive has written it into cmake/commit-time. dpkg-deb
# stamps the archive's members with it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(STRINGS ${DIVIDE_PACKAGE_SOURCE_DIR}/cmake/commit-time commit_time LIMIT_COUNT 1)
  if(NOT commit_time MATCHES "^[0-9]+$")
    execute_process(COMMAND git -C ${DIVIDE_PACKAGE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed)
      set(commit_time "")
    endif()
  endif()
  if(commit_time STREQUAL "")
    message(WARNING "No commit time (not a git checkout or a release tarball) and no SOURCE_DATE_EPOCH: the package holds today's time")
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()

# The install that the package is made from is not the user's: it stays
# out of the record that the uninstall target reads.
file(REMOVE_RECURSE ${work})
set(ENV{DESTDIR} ${tree})
set(ENV{DIVIDE_PACKAGE_STAGING} 1)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix /usr)
unset(ENV{DESTDIR})
unset(ENV{DIVIDE_PACKAGE_STAGING})

# Symbols and the compiler's notes help nobody who runs the command; the
# builtin keeps the dynamic symbols that bash looks up.
run(${DIVIDE_PACKAGE_STRIP} --remove-section=.comment --remove-section=.note ${root}/bin/divide)
if(DIVIDE_PACKAGE_BUILTIN_DESTINATION)
  run(${DIVIDE_PACKAGE_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
      ${root}/${DIVIDE_PACKAGE_BUILTIN_DESTINATION}/divide)
endif()

# A package without a Debian revision keeps its changelog as changelog.gz.
file(COPY ${debian}/copyright ${debian}/changelog DESTINATION ${doc})
if(DIVIDE_PACKAGE_STATIC)
  file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
  file(COPY_FILE ${debian}/lintian-overrides ${root}/share/lintian/overrides/divide)
endif()
# -n leaves out the name and time stamp that gzip would otherwise store.
file(GLOB_RECURSE compressed ${doc}/changelog ${root}/share/man/man*/*.[1-9])
foreach(file IN LISTS compressed)
  run(gzip -9nf ${file})
endforeach()

# Depends: dpkg-shlibdeps on the dynamic objects. It reads the libraries
# of the package's architecture, which dpkg-buildpackage's DEB_HOST_*
# variables may not name, from the compiler's glibc. A cross compiler's
# glibc (libc6-arm64-cross, say) names the target's package with its
# architecture (libc6:arm64), which is the package's own: it goes.
foreach(variable ARCH ARCH_ABI ARCH_BITS ARCH_CPU ARCH_ENDIAN ARCH_LIBC ARCH_OS GNU_CPU GNU_SYSTEM
                 GNU_TYPE MULTIARCH)
  unset(ENV{DEB_HOST_${variable}})
endforeach()
set(ENV{DEB_HOST_ARCH} ${architecture})
set(depends "")
if(DIVIDE_PACKAGE_DYNAMIC_OBJECTS)
  # It asks for a debian/control, and reads nothing of it.
  file(WRITE ${work}/debian/control "")
  list(TRANSFORM DIVIDE_PACKAGE_DYNAMIC_OBJECTS PREPEND -e OUTPUT_VARIABLE objects)
  list(TRANSFORM DIVIDE_PACKAGE_LIBRARY_FOLDERS PREPEND -l OUTPUT_VARIABLE folders)
  execute_process(COMMAND dpkg-shlibdeps -O ${folders} ${objects}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE substitutions
                  ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed OR NOT substitutions MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps ${objects} failed: ${errors}")
  endif()
  string(REPLACE ":${architecture} " " " depends "${CMAKE_MATCH_1}")
endif()

# Built-Using: the source package and version of each library that the
# static command embeds, from dpkg.
set(built_using)
foreach(library IN LISTS DIVIDE_PACKAGE_EMBEDDED_LIBRARIES)
  file(REAL_PATH ${library} library)
  execute_process(COMMAND dpkg-query -S ${library} OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_owned ERROR_QUIET)
  if(not_owned)
    message(WARNING "${library} belongs to no Debian package: the package names no Built-Using")
    set(built_using)
    break()
  endif()
  string(REGEX REPLACE ": .*" "" owner "${owner}")
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" ${owner}
                  OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND built_using "${source}")
endforeach()
list(REMOVE_DUPLICATES built_using)
list(JOIN built_using ", " built_using)

# The control file, from the template, with the size of the tree; then
# each file's checksum.
file(MAKE_DIRECTORY ${tree}/DEBIAN)
run(dpkg-gencontrol -c${debian}/control.in -l${debian}/changelog -f${work}/files
    -P${tree} -v${DIVIDE_PACKAGE_VERSION} -DArchitecture=${architecture}
    "-DMaintainer=${DIVIDE_PACKAGE_MAINTAINER}" "-Vdivide:Places=${DIVIDE_PACKAGE_PLACES}"
    "-Vshlibs:Depends=${depends}" "-Vdivide:Built-Using=${built_using}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${root}/*)
list(SORT files)
set(sums "")
foreach(file IN LISTS files)
  file(MD5 ${tree}/${file} sum)
  string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

# Modes and times fixed here, whatever the builder's umask and the time of
# the checkout: a folder 755, a file 644 and a program 755, every time the
# commit's. dpkg-deb takes the modes as they are, with root as owner, and
# lowers a later time to SOURCE_DATE_EPOCH, but keeps an earlier one: that
# of a file copied from an older checkout.
run(chmod -R u=rwX,go=rX ${tree})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  run(find ${tree} -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +)
endif()

# Written beside its final name, then renamed, so that a failure leaves no
# package that looks whole; then no other version's package stays beside it.
file(MAKE_DIRECTORY ${output})
run(dpkg-deb --root-owner-group -Zgzip --build ${tree} ${output}/${name}.new)
file(RENAME ${output}/${name}.new ${output}/${name})
file(GLOB others ${output}/divide_*_${architecture}.deb)
list(REMOVE_ITEM others ${output}/${name})
foreach(other IN LISTS others)
  file(REMOVE ${other})
  message(STATUS "Removed ${other}, another version's package")
endforeach()
message(STATUS "${output}/${name}")
