# The browser build (emcmake cmake, from scripts/web.sh): the core and the web
# front only. The libraries come from the cache that scripts/web.sh builds;
# CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH name their prefixes.
find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

set(TOLVARIN_WEB_DATA_DIR "" CACHE PATH "The built data folder the page preloads (a native build's data/)")
set(TOLVARIN_WEB_MUSIC_DIR "" CACHE PATH "The pieces rendered to Ogg Vorbis (a native build's web-music/)")
set(TOLVARIN_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "The game's font")
if(NOT IS_DIRECTORY "${TOLVARIN_WEB_DATA_DIR}")
  message(FATAL_ERROR "TOLVARIN_WEB_DATA_DIR must name a built data folder")
endif()
if(NOT EXISTS "${TOLVARIN_WEB_MUSIC_DIR}/adventure.ogg")
  message(FATAL_ERROR "TOLVARIN_WEB_MUSIC_DIR must name the rendered music (the target tolvarin_web_music_files)")
endif()

# Ahead of the system's headers: the <coroutine> that emscripten's libc++ lacks.
include_directories(BEFORE src/fronts/web/compat)
# The coroutines' symmetric transfer needs tail calls; clang 14 still takes the
# traits from std::experimental, and says so on every coroutine.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
# The game ends, and refuses bad data, by exceptions: WebAssembly's own, which
# Chromium and node run (emscripten's default cannot catch at all).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

file(GLOB TOLVARIN_MEDIA_SOURCES CONFIGURE_DEPENDS src/platform/media/*.cpp)
add_library(tolvarin_media STATIC ${TOLVARIN_MEDIA_SOURCES})
target_include_directories(tolvarin_media PUBLIC src)
target_link_libraries(tolvarin_media PUBLIC Freetype::Freetype)

file(GLOB_RECURSE TOLVARIN_CORE_SOURCES CONFIGURE_DEPENDS
  src/state/*.cpp src/game/*.cpp src/rules/*.cpp src/display/*.cpp src/shell/*.cpp)
add_library(tolvarin_core STATIC ${TOLVARIN_CORE_SOURCES})
target_include_directories(tolvarin_core PUBLIC src)
target_link_libraries(tolvarin_core PUBLIC tolvarin_media)

file(GLOB TOLVARIN_INPUT_SOURCES CONFIGURE_DEPENDS src/fronts/input/*.cpp)
add_library(tolvarin_input STATIC ${TOLVARIN_INPUT_SOURCES})
target_include_directories(tolvarin_input PUBLIC src)

if(TARGET SDL2::SDL2-static)
  set(TOLVARIN_WEB_SDL SDL2::SDL2-static)
else()
  set(TOLVARIN_WEB_SDL SDL2::SDL2)
endif()
if(TARGET SDL2_mixer::SDL2_mixer-static)
  set(TOLVARIN_WEB_MIXER SDL2_mixer::SDL2_mixer-static)
else()
  set(TOLVARIN_WEB_MIXER SDL2_mixer::SDL2_mixer)
endif()

# The key names, the text and the mixer of SDL, shared with the desktop window.
file(GLOB TOLVARIN_WEB_SOURCES CONFIGURE_DEPENDS src/fronts/web/*.cpp src/fronts/sdl_common/*.cpp)
add_executable(tolvarin_web ${TOLVARIN_WEB_SOURCES})
# The headless front and its script reader serve the page's scripted mode (the browser tests).
target_link_libraries(tolvarin_web PRIVATE tolvarin_core tolvarin_input tolvarin_headless tolvarin_record
  ${TOLVARIN_WEB_MIXER} ${TOLVARIN_WEB_SDL})
# The mixer's package names its headers' own folder; the game includes them as
# <SDL2/SDL_mixer.h>, from the folder above.
get_filename_component(TOLVARIN_WEB_MIXER_INCLUDE "${SDL2_mixer_DIR}/../../../include" ABSOLUTE)
target_include_directories(tolvarin_web SYSTEM PRIVATE ${TOLVARIN_WEB_MIXER_INCLUDE})
# The page is the project's own (web/index.html): emscripten's .html output at
# -O2 trips over a bug of Debian's version.
set_target_properties(tolvarin_web PROPERTIES OUTPUT_NAME tolvarin SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(tolvarin_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  # The saves live in IndexedDB; the page's script reads and writes them through FS.
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # From a file: the build tools would take the dollar signs of the names.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/src/fronts/web/library_funcs.json"
  "SHELL:--preload-file ${TOLVARIN_WEB_DATA_DIR}@/data"
  # The music beside its MIDI files: the mixer looks for "x.ogg" where "x.mid" is.
  "SHELL:--preload-file ${TOLVARIN_WEB_MUSIC_DIR}@/data"
  "SHELL:--preload-file ${TOLVARIN_WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
# Copied whenever they change, also when the game itself is not linked anew.
set(TOLVARIN_WEB_PAGE_FILES index.html page.js script_hooks.js)
set(TOLVARIN_WEB_PAGE_SOURCES ${TOLVARIN_WEB_PAGE_FILES})
list(TRANSFORM TOLVARIN_WEB_PAGE_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/web/)
set(TOLVARIN_WEB_PAGE_OUTPUTS ${TOLVARIN_WEB_PAGE_FILES})
list(TRANSFORM TOLVARIN_WEB_PAGE_OUTPUTS PREPEND ${CMAKE_BINARY_DIR}/)
add_custom_command(OUTPUT ${TOLVARIN_WEB_PAGE_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E copy ${TOLVARIN_WEB_PAGE_SOURCES} ${CMAKE_BINARY_DIR}
  DEPENDS ${TOLVARIN_WEB_PAGE_SOURCES}
  VERBATIM)
add_custom_target(tolvarin_web_page DEPENDS ${TOLVARIN_WEB_PAGE_OUTPUTS})
add_dependencies(tolvarin_web tolvarin_web_page)

include(src/fronts/web/node.cmake)
