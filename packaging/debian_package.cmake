# The Debian package: drubin-converter_<version>_<arch>.deb, made by
# `make package` (cpack -G DEB in the build directory) from the installation.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DRUBIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorbel's Model Works")
set(CPACK_PACKAGE_CONTACT "Zorbel's Model Works <support@zorbels.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "length, scale, temperature and weight converter for model railroads")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what dpkg-shlibdeps finds for the libraries the programs link, and
# Qt's own translations, which its dialogs speak in the reader's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
