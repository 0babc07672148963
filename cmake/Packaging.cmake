# The Debian package: everything the install rules put in place (the programs, their manual
# pages, the bash completion, the desktop entry, software-centre description, MIME type and
# icons) and the copyright file and changelog under /usr/share/doc/dampolog. Library
# dependencies come from dpkg-shlibdeps; what is loaded at run time without being linked (the
# platform plugins, the SQL drivers, the report's font) is named here. scripts/package passes the distribution's
# hardening flags.
include(GNUInstallDirs)

set(DAMPOLOG_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/dampolog)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${DAMPOLOG_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dampolog)
# A package without a Debian revision keeps its changelog as changelog.gz, compressed as
# Debian compresses it (-9, no name or time stamp).
set(DAMPOLOG_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${DAMPOLOG_CHANGELOG_GZ}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${DAMPOLOG_CHANGELOG_GZ}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${DAMPOLOG_CHANGELOG_GZ})
install(FILES ${DAMPOLOG_CHANGELOG_GZ} DESTINATION ${DAMPOLOG_DOCDIR})

# A stripped install (CPack's, or cmake --install --strip) also drops the compiler's .comment
# and .note sections from the programs, as Debian's own packaging does.
foreach(program dampolog dampolog-cli dampolog-meter-sim dampolog-radio-sim)
  if(TARGET ${program})
    install(CODE "
      set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\")
      if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"\${program}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\${program}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dampolog)
set(CPACK_PACKAGE_VENDOR Velkor)
set(CPACK_PACKAGE_CONTACT "Velkor <support@velkor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop datalogger of the Ardelo suspension meter")
# Lines of the extended description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Downloads the stored tests of the Ardelo hand-held vehicle suspension tester\n"
  "over a serial, USB or Bluetooth serial port or its radio link, shows each\n"
  "wheel's graph and rating, saves data files, exports them to a spreadsheet,\n"
  "prints and writes reports and keeps every test in an archive. dampolog-cli\n"
  "is the same engine without windows.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.velkor.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs (file, print, message-box buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-psql, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, xdg-utils")
# The completion works on its own; bash-completion adds its finer file-name handling.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
