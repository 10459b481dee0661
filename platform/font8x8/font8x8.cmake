# The 8 x 8 glyphs of the graphics text, converted at build time from the VGA8 console font that
# Debian's console-setup-linux ships. Uni2 covers the most of code page 437 of those fonts (all but
# five characters, which no VGA8 font has). Included from platform/CMakeLists.txt.
set(STELNAV_CONSOLE_FONT "/usr/share/consolefonts/Uni2-VGA8.psf.gz"
    CACHE FILEPATH "8 x 8 console font (PSF 1, gzip, with Unicode table) for the graphics text")
if(NOT EXISTS "${STELNAV_CONSOLE_FONT}")
  message(FATAL_ERROR "Console font ${STELNAV_CONSOLE_FONT} not found: run scripts/setup "
                      "(package console-setup-linux)")
endif()
find_package(ZLIB REQUIRED)

# The generator maps each byte through the platform's code page 437 table.
add_executable(font8x8_gen "${CMAKE_CURRENT_SOURCE_DIR}/font8x8/font8x8_gen.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/cp437.cpp")
target_include_directories(font8x8_gen PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(font8x8_gen PRIVATE ZLIB::ZLIB)

set(font8x8_out "${PROJECT_BINARY_DIR}/generated/platform/font8x8_glyphs.inc")
add_custom_command(
  OUTPUT "${font8x8_out}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/generated/platform"
  COMMAND font8x8_gen "${STELNAV_CONSOLE_FONT}" "${font8x8_out}"
  DEPENDS font8x8_gen "${STELNAV_CONSOLE_FONT}"
  COMMENT "Converting the 8 x 8 console font for the graphics text"
  VERBATIM)
target_sources(stelnav_platform PRIVATE "${font8x8_out}")
