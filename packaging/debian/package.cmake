# The Debian package: cmake --build build --target package makes
# tolvarin_<version>-<release>_<arch>.deb from the install rules, with /usr as
# the prefix. Lintian is the judge (scripts/ci-extra.sh runs it).
set(TOLVARIN_DEBIAN_RELEASE 1)
set(TOLVARIN_MAINTAINER "Tolvarin developers <developers@tolvarin.example.org>")

# The changelog's top entry is the package's version: lintian compares them.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog TOLVARIN_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TOLVARIN_CHANGELOG_TOP MATCHES "^tolvarin \\(${PROJECT_VERSION}-${TOLVARIN_DEBIAN_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${TOLVARIN_CHANGELOG_TOP}', "
                      "not version ${PROJECT_VERSION}-${TOLVARIN_DEBIAN_RELEASE}")
endif()

# Debian wants documentation and manual pages compressed, without a time stamp
# in the gzip header so that the package builds the same twice.
find_program(TOLVARIN_GZIP gzip REQUIRED)
function(tolvarin_gzip in out)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "\"$1\" -9n <\"$2\" >\"$3\"" sh ${TOLVARIN_GZIP} ${in} ${out}
    DEPENDS ${in} VERBATIM)
endfunction()
set(TOLVARIN_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${TOLVARIN_PACKAGING_DIR})
tolvarin_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${TOLVARIN_PACKAGING_DIR}/changelog.Debian.gz)
tolvarin_gzip(${PROJECT_SOURCE_DIR}/packaging/tolvarin.6 ${TOLVARIN_PACKAGING_DIR}/tolvarin.6.gz)
add_custom_target(tolvarin_package_docs ALL
  DEPENDS ${TOLVARIN_PACKAGING_DIR}/changelog.Debian.gz ${TOLVARIN_PACKAGING_DIR}/tolvarin.6.gz)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${TOLVARIN_PACKAGING_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvarin)
install(FILES ${TOLVARIN_PACKAGING_DIR}/tolvarin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME tolvarin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvarin)
set(CPACK_PACKAGE_VENDOR "Tolvarin developers")
set(CPACK_PACKAGE_CONTACT "${TOLVARIN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_sections.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOLVARIN_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLVARIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down tile-map adventure across 105 maps")
set(CPACK_PACKAGE_DESCRIPTION
  "Tolvarin is a single-player adventure seen from above. The hero crosses a
world of 105 maps in fourteen areas, from the Initializa Plains over
mountains, a lake, swamps, a town and a desert to the Amazing Cavern, to find
the twelve SFlags and hand them in at the SFlag Shrine. On the way there are
signs to read, items to pick up, doors and stairs to take, rides to catch,
hazards and creatures to avoid, and a limited number of tries.

The game plays with the keyboard or a gamepad, in a window or full screen,
and saves its progress under the player's name. Its music needs a General
MIDI soundfont (timgm6mb-soundfont); without one the game plays silently.")
# The shared libraries come from dpkg-shlibdeps; the font and the soundfont are
# opened by path at run time, which that scan cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS timgm6mb-soundfont)
include(CPack)
