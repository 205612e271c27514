# The desktop install: the game and its data/ in a folder of their own, a
# launcher and ventolo-sim on the PATH, the menu entry, the icon in every size
# that assets/ holds, the AppStream metainfo, the manual pages and the
# licence. cmake/package.cmake makes a Debian package of the same files.
install(TARGETS ventolo ventolo-guard RUNTIME DESTINATION ${VENTOLO_INSTALL_GAME_DIR})
install(TARGETS ventolo_res RUNTIME DESTINATION ${VENTOLO_INSTALL_GAME_DIR}/data)
install(FILES ${PROJECT_SOURCE_DIR}/data/tvh.tip ${PROJECT_SOURCE_DIR}/data/ktvh.tip
              ${PROJECT_SOURCE_DIR}/data/stvh.tip
        DESTINATION ${VENTOLO_INSTALL_GAME_DIR}/data)

file(RELATIVE_PATH VENTOLO_LAUNCHER_TO_GAME /prefix/${VENTOLO_INSTALL_BIN_DIR}
     /prefix/${VENTOLO_INSTALL_GAME_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/ventolo.in
               ${PROJECT_BINARY_DIR}/packaging/ventolo @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/ventolo DESTINATION ${VENTOLO_INSTALL_BIN_DIR})
install(TARGETS ventolo-sim RUNTIME DESTINATION ${VENTOLO_INSTALL_BIN_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/ventolo.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.ventolo.metainfo.xml
        DESTINATION share/metainfo)

file(GLOB ventolo_icon_sizes RELATIVE ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
     ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/*)
foreach(size IN LISTS ventolo_icon_sizes)
  if(EXISTS ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}/ventolo.png)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}/ventolo.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()

# Manual pages and the changelog go compressed, with no name or time in the
# gzip header, so that two builds give the same bytes.
find_program(VENTOLO_GZIP gzip REQUIRED)
set(ventolo_compressed)
foreach(source man/ventolo.6 man/ventolo-sim.6 changelog)
  get_filename_component(name ${source} NAME)
  set(plain ${PROJECT_BINARY_DIR}/packaging/compressed/${name})
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${source}
                             ${plain}
                     COMMAND ${VENTOLO_GZIP} -9nf ${plain}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
                     COMMENT "Compressing ${source}" VERBATIM)
  list(APPEND ventolo_compressed ${plain}.gz)
endforeach()
add_custom_target(ventolo_compressed ALL DEPENDS ${ventolo_compressed})
set(compressed ${PROJECT_BINARY_DIR}/packaging/compressed)
install(FILES ${compressed}/ventolo.6.gz ${compressed}/ventolo-sim.6.gz DESTINATION share/man/man6)
install(FILES ${compressed}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION share/doc/ventolo)
