# What `cmake --install` and the Debian package put on the system: the program, its desktop
# entry, icons, AppStream data, manual page, licence and the marker that tells the program it is
# an installed copy (so it keeps its data in the user's data location).

set(PROVENDLE_PACKAGING "${CMAKE_CURRENT_SOURCE_DIR}/packaging")

install(TARGETS provendle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROVENDLE_PACKAGING}/installed" DESTINATION ${PROVENDLE_MARKER_DIR})
install(FILES "${PROVENDLE_PACKAGING}/${PROVENDLE_APP_ID}.desktop"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROVENDLE_PACKAGING}/${PROVENDLE_APP_ID}.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/resources/provendle.svg"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PROVENDLE_APP_ID}.svg)
# The manual page and the Debian changelog go compressed, as Debian's policy has them: gzip -9n,
# so the same sources give the same bytes (no name, no time in the header).
find_program(PROVENDLE_GZIP gzip REQUIRED)
set(PROVENDLE_MAN_GZ "${CMAKE_CURRENT_BINARY_DIR}/packaging/provendle.1.gz")
set(PROVENDLE_CHANGELOG_GZ "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian.gz")
# The translated manual pages, each in its language's folder of the manual.
set(PROVENDLE_MAN_LANGUAGES de fr)
set(PROVENDLE_MAN_PAIRS)
foreach(lang IN LISTS PROVENDLE_MAN_LANGUAGES)
  list(APPEND PROVENDLE_MAN_PAIRS
    "provendle.${lang}.1|${CMAKE_CURRENT_BINARY_DIR}/packaging/${lang}/provendle.1.gz")
endforeach()
foreach(pair "provendle.1|${PROVENDLE_MAN_GZ}" "changelog|${PROVENDLE_CHANGELOG_GZ}"
    ${PROVENDLE_MAN_PAIRS})
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging/de"
      "${CMAKE_CURRENT_BINARY_DIR}/packaging/fr"
    COMMAND ${PROVENDLE_GZIP} -9n -c "${PROVENDLE_PACKAGING}/${source}" > "${output}"
    DEPENDS "${PROVENDLE_PACKAGING}/${source}"
    COMMENT "Compressing ${source}" VERBATIM)
endforeach()
set(PROVENDLE_TRANSLATED_MAN_GZ)
foreach(lang IN LISTS PROVENDLE_MAN_LANGUAGES)
  set(gz "${CMAKE_CURRENT_BINARY_DIR}/packaging/${lang}/provendle.1.gz")
  list(APPEND PROVENDLE_TRANSLATED_MAN_GZ "${gz}")
  install(FILES "${gz}" DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
endforeach()
add_custom_target(provendle_compressed_docs ALL
  DEPENDS "${PROVENDLE_MAN_GZ}" "${PROVENDLE_CHANGELOG_GZ}" ${PROVENDLE_TRANSLATED_MAN_GZ})
install(FILES "${PROVENDLE_MAN_GZ}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The lintian tags the package keeps on purpose, each with its reason.
install(FILES "${PROVENDLE_PACKAGING}/provendle.lintian-overrides"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME provendle)
# The machine-readable copyright file and the changelog are where Debian looks for them.
install(FILES "${PROVENDLE_PACKAGING}/copyright" "${PROVENDLE_CHANGELOG_GZ}"
  "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE" "${CMAKE_CURRENT_SOURCE_DIR}/README.md"
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The fixed sizes of the icon theme, for desktops and menus that do not scale the SVG.
add_executable(render_icon packaging/render_icon.cpp)
# A tool that runs during the build: warnings as everywhere, but no sanitizers, whose leak reports
# about Qt would stop the build.
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg provendle_warnings)
set(PROVENDLE_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256)
  set(png "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${PROVENDLE_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}"
    COMMAND render_icon "${CMAKE_CURRENT_SOURCE_DIR}/resources/provendle.svg" ${size} "${png}"
    DEPENDS render_icon "${CMAKE_CURRENT_SOURCE_DIR}/resources/provendle.svg"
    COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND PROVENDLE_ICON_PNGS "${png}")
  install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(provendle_icons ALL DEPENDS ${PROVENDLE_ICON_PNGS})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME provendle)
set(CPACK_PACKAGE_VENDOR "Brimcote")
set(CPACK_PACKAGE_CONTACT "Provendle! maintainers <provendle@brimcote.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shopping lists from a household catalogue")
# Lines of at most 80 characters, as the package description wants them.
set(CPACK_PACKAGE_DESCRIPTION
  "Provendle! keeps a household's catalogue of shopping items by category and
builds from it the list to take to the shop: printed in one or two columns, or
copied as text. Recipes keep an ingredient list and notes.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A packaging revision: the package is not a native one, and its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_GENERATOR DEB)
include(CPack)
