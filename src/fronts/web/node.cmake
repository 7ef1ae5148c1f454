# The headless run of the desktop program, compiled to WebAssembly for node with
# the real file system: the browser tests run the walkthrough through it and
# compare its dump and save folder with the native build's.

# nlohmann/json is headers alone; the system's copy serves, but the system's
# include folder must not come ahead of emscripten's own headers, so the
# nlohmann folder alone is linked into the build tree.
find_path(TOLVARIN_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TOLVARIN_NODE_INCLUDE ${CMAKE_BINARY_DIR}/node-include)
file(MAKE_DIRECTORY ${TOLVARIN_NODE_INCLUDE})
file(CREATE_LINK ${TOLVARIN_NLOHMANN_DIR}/nlohmann ${TOLVARIN_NODE_INCLUDE}/nlohmann SYMBOLIC)

include(src/fronts/headless/headless.cmake)

add_library(tolvarin_cli STATIC ${TOLVARIN_CLI_SOURCES})
target_include_directories(tolvarin_cli SYSTEM PUBLIC ${TOLVARIN_NODE_INCLUDE})
target_link_libraries(tolvarin_cli PUBLIC tolvarin_headless tolvarin_record)

add_executable(tolvarin_node src/app/headless_main.cpp)
target_link_libraries(tolvarin_node PRIVATE tolvarin_cli)
set_target_properties(tolvarin_node PROPERTIES OUTPUT_NAME tolvarin-node SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
# The whole program's exit: its status reaches node, and its output is flushed.
# The .wasm is read at once: node 18 and later have a fetch of their own, which
# this emscripten would take for the browser's and give a file name.
target_link_options(tolvarin_node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
