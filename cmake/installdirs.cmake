# Where an install puts things, relative to its prefix. The build needs them
# too: ventolo-sim finds the installed roster from its own place.
set(VENTOLO_INSTALL_GAME_DIR "lib/ventolo" CACHE STRING
    "Where the game and its data/ go, relative to the install prefix")
set(VENTOLO_INSTALL_BIN_DIR "bin" CACHE STRING
    "Where the launcher and ventolo-sim go, relative to the install prefix (games for Debian)")
