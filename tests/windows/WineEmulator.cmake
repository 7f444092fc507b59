# CTest starts every Windows test program through wine-run.sh, made here
# with the folders of this build: the Wine prefix, and where Qt's and
# libjpeg-turbo's DLLs and Qt's plugins lie.
set(MORVELIN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine CACHE PATH
    "The Wine prefix the Windows tests run in (made by scripts/windows/wine-prefix.sh)")
get_filename_component(MORVELIN_QT_PREFIX ${Qt6_DIR}/../../.. ABSOLUTE)
set(MORVELIN_DLL_FOLDERS
    ${MORVELIN_QT_PREFIX}/bin ${TURBOJPEG_PREFIX}/bin
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
string(REPLACE ";" " " MORVELIN_DLL_FOLDERS "${MORVELIN_DLL_FOLDERS}")
set(MORVELIN_SCRIPTS_DIR ${PROJECT_SOURCE_DIR}/scripts/windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_BINARY_DIR}/wine-run.sh)

# The offscreen platform of the core tests draws text with the fonts of one
# folder (it has no fontconfig to ask): the metric twins of Arial, Times New
# Roman and Courier New and Wine's Tahoma and MS Sans Serif, gathered here.
set(MORVELIN_TEST_FONTS ${PROJECT_BINARY_DIR}/test-fonts)
file(GLOB test_fonts /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/wine/fonts/*.ttf)
file(COPY ${test_fonts} DESTINATION ${MORVELIN_TEST_FONTS})
