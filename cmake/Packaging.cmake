# The Debian package: everything the install rules put in place (the programs, their manual
# pages, the bash completion, the desktop entry, software-centre description, MIME type and
# icons). Library dependencies come from dpkg-shlibdeps; what is loaded at run time without
# being linked (the platform plugins, the report's font) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dampolog)
set(CPACK_PACKAGE_VENDOR Velkor)
set(CPACK_PACKAGE_CONTACT "Velkor <support@velkor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop datalogger of the Ardelo suspension meter")
set(CPACK_PACKAGE_DESCRIPTION
  "Downloads the stored tests of the Ardelo hand-held vehicle suspension tester over a serial,\n"
  "USB or Bluetooth serial port, shows each wheel's graph and rating, saves data files, exports\n"
  "them to a spreadsheet, and prints and writes reports. dampolog-cli is the same engine\n"
  "without windows.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.velkor.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
