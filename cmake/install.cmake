# The desktop install: the game and its data/ in a folder of their own, a
# launcher on the PATH that starts the game from that folder, the menu entry
# and the icon in every size that assets/ holds.

install(TARGETS ventolo RUNTIME DESTINATION ${VENTOLO_INSTALL_GAME_DIR})
install(TARGETS ventolo_res RUNTIME DESTINATION ${VENTOLO_INSTALL_GAME_DIR}/data)
install(FILES ${PROJECT_SOURCE_DIR}/data/tvh.tip ${PROJECT_SOURCE_DIR}/data/ktvh.tip
              ${PROJECT_SOURCE_DIR}/data/stvh.tip
        DESTINATION ${VENTOLO_INSTALL_GAME_DIR}/data)

file(RELATIVE_PATH VENTOLO_LAUNCHER_TO_GAME /prefix/${VENTOLO_INSTALL_BIN_DIR}
     /prefix/${VENTOLO_INSTALL_GAME_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/ventolo.in
               ${PROJECT_BINARY_DIR}/packaging/ventolo @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/ventolo DESTINATION ${VENTOLO_INSTALL_BIN_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/ventolo.desktop DESTINATION share/applications)

file(GLOB ventolo_icon_sizes RELATIVE ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
     ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/*)
foreach(size IN LISTS ventolo_icon_sizes)
  if(EXISTS ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}/ventolo.png)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}/ventolo.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()
