# The web build's libraries: SDL2 and its kin, FreeType, libpng and zlib, built from Debian's
# sources by tools/web.sh into one prefix. They stand in for what the desktop build finds with
# pkg-config and CMake's own modules, under the same target names.
set(MOSSGROVE_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/deps/prefix"
    CACHE PATH "Where tools/web.sh installed the web libraries")
set(_lib ${MOSSGROVE_WEB_PREFIX}/lib)
set(_inc ${MOSSGROVE_WEB_PREFIX}/include)
if(NOT EXISTS ${_lib}/libSDL2.a)
  message(FATAL_ERROR "No web libraries in ${MOSSGROVE_WEB_PREFIX}: run tools/web.sh")
endif()

add_library(ZLIB::ZLIB STATIC IMPORTED)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${_lib}/libz.a
  INTERFACE_INCLUDE_DIRECTORIES ${_inc})
add_library(PNG::PNG STATIC IMPORTED)
set_target_properties(PNG::PNG PROPERTIES IMPORTED_LOCATION ${_lib}/libpng16.a
  INTERFACE_INCLUDE_DIRECTORIES ${_inc} INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

# Named by full path: emcc takes -lSDL2 and its kin as a request for its own ports, which
# download.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_inc}/SDL2;${_inc}"
  INTERFACE_LINK_LIBRARIES
    "${_lib}/libSDL2_image.a;${_lib}/libSDL2_ttf.a;${_lib}/libSDL2_mixer.a;${_lib}/libSDL2.a;${_lib}/libfreetype.a;PNG::PNG;ZLIB::ZLIB"
  # The JavaScript helpers SDL calls (see the file).
  INTERFACE_LINK_OPTIONS
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/sdl_helpers.js;-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=mossgrove_sdl_helpers")
