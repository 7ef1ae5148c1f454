# The headless front (scripted input, recorded output, a virtual clock) and
# sessions recorded as headless scripts and played back around any front's input:
# the same libraries in the native build and in the browser build's node program.
file(GLOB TOLVARIN_HEADLESS_SOURCES CONFIGURE_DEPENDS src/fronts/headless/*.cpp)
add_library(tolvarin_headless STATIC ${TOLVARIN_HEADLESS_SOURCES})
target_link_libraries(tolvarin_headless PUBLIC tolvarin_core)

file(GLOB TOLVARIN_RECORD_SOURCES CONFIGURE_DEPENDS src/fronts/record/*.cpp)
add_library(tolvarin_record STATIC ${TOLVARIN_RECORD_SOURCES})
target_link_libraries(tolvarin_record PUBLIC tolvarin_headless)
