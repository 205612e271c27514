# Builds the Debian package the way tools/package.sh does and checks what a
# player gets from it:
#   cmake -DSOURCE_DIR=<sources> -DWORK_DIR=<empty folder> -DVERSION=<version>
#         [-DLAUNCHER=ccache] -P checkpackage.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR WORK_DIR VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# ---- build the package
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR}/root)
file(GLOB old ${build}/ventolo_*.deb)
if(old)
  file(REMOVE ${old})
endif()
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run("configure" ${CMAKE_COMMAND} -C ${SOURCE_DIR}/packaging/deb-build.cmake -S ${SOURCE_DIR}
    -B ${build} ${launcher})
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run("build" ${CMAKE_COMMAND} --build ${build} -j${cores})
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${build} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${out}")
endif()
run("dpkg --print-architecture" dpkg --print-architecture)
string(STRIP "${out}" arch)
set(deb ${build}/ventolo_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  message(FATAL_ERROR "cpack did not make ${deb}")
endif()

# ---- the control fields
run("dpkg-deb -I" dpkg-deb -I ${deb})
set(info "${out}")
foreach(field "Package: ventolo" "Version: ${VERSION}" "Architecture: ${arch}"
              "Section: games" "Priority: optional"
              "Maintainer: Ventolo developers <ventolo@example.org>"
              "Description: football betting game with a Czech interface")
  if(NOT info MATCHES "\n ${field}\n")
    message(FATAL_ERROR "the package lacks \"${field}\":\n${info}")
  endif()
endforeach()
if(NOT info MATCHES "\n Depends: ([^\n]*)\n")
  message(FATAL_ERROR "the package has no dependencies:\n${info}")
endif()
set(depends "${CMAKE_MATCH_1}")
# What the binaries link, worked out by dpkg-shlibdeps, and the fonts. The
# game scales through Qt's private interface, so it needs the very Qt it was
# built with.
foreach(package libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxrandr2
                fonts-liberation2 qt6-base-abi)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()
if(NOT info MATCHES "\n Recommends: qt6-wayland\n")
  message(FATAL_ERROR "the package does not recommend qt6-wayland:\n${info}")
endif()

# ---- the files
run("dpkg-deb -c" dpkg-deb -c ${deb})
set(listing "${out}")
file(GLOB sizes RELATIVE ${SOURCE_DIR}/assets/icons/hicolor ${SOURCE_DIR}/assets/icons/hicolor/*)
set(icons)
foreach(size IN LISTS sizes)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/ventolo.png)
endforeach()
foreach(program games/ventolo games/ventolo-sim lib/ventolo/ventolo lib/ventolo/data/res.exe)
  if(NOT listing MATCHES "\n-rwxr-xr-x root/root [^\n]* \\./usr/${program}\n")
    message(FATAL_ERROR "the package lacks the program /usr/${program}:\n${listing}")
  endif()
endforeach()
foreach(file lib/ventolo/data/tvh.tip lib/ventolo/data/ktvh.tip lib/ventolo/data/stvh.tip
             share/applications/ventolo.desktop share/metainfo/org.example.ventolo.metainfo.xml
             share/man/man6/ventolo.6.gz share/man/man6/ventolo-sim.6.gz
             share/doc/ventolo/copyright share/doc/ventolo/changelog.gz ${icons})
  if(NOT listing MATCHES "\n-rw-r--r-- root/root [^\n]* \\./usr/${file}\n")
    message(FATAL_ERROR "the package lacks /usr/${file}:\n${listing}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n ]+\n" paths "${listing}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^\\./usr/")
    message(FATAL_ERROR "the package puts ${path} outside /usr")
  endif()
endforeach()

# ---- lintian: no errors (warnings and notes are printed for people)
execute_process(COMMAND lintian --fail-on error --display-info ${deb}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "lintian:\n${out}")
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian finds errors (${result})")
endif()

# ---- the files as installed
set(root ${WORK_DIR}/root)
run("dpkg-deb -x" dpkg-deb -x ${deb} ${root})
run("appstreamcli validate" appstreamcli validate --no-net
    ${root}/usr/share/metainfo/org.example.ventolo.metainfo.xml)
run("desktop-file-validate" desktop-file-validate ${root}/usr/share/applications/ventolo.desktop)
file(READ ${root}/usr/share/metainfo/org.example.ventolo.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">ventolo.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch ventolo.desktop")
endif()
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo has no release ${VERSION}")
endif()
file(READ ${SOURCE_DIR}/packaging/changelog changelog)
if(NOT changelog MATCHES "^ventolo \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog does not begin with version ${VERSION}")
endif()

foreach(page ventolo ventolo-sim)
  execute_process(COMMAND env MANWIDTH=80 man --warnings -E UTF-8 -l
                          ${root}/usr/share/man/man6/${page}.6.gz
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "" OR NOT text MATCHES "NAME\n +${page} - ")
    message(FATAL_ERROR "man -l ${page}.6.gz (${result}): ${warnings}\n${text}")
  endif()
endforeach()

# The programs run from the unpacked tree as from /usr: the launcher finds the
# game, and ventolo-sim finds the roster that came with it.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${root}/usr/games/ventolo --version
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES "^Ventolo ${VERSION}\n")
  message(FATAL_ERROR "the packaged ventolo --version (${result}): ${out}")
endif()
execute_process(COMMAND ${root}/usr/games/ventolo-sim --league --csv --matches 20 --threads 1
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT result EQUAL 0 OR NOT count EQUAL 241)
  message(FATAL_ERROR "the packaged ventolo-sim --league (${result}, ${count} lines): ${err}")
endif()
message(STATUS "package ${deb}: ok")
