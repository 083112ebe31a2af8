# The Debian package `kado` that scripts/package builds with CPack from what KadoInstall.cmake
# installs. Libraries the program links come into Depends through dpkg-shlibdeps; what it only
# opens at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kado)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT
    "КАДО 2014 maintainers <maintainers@users.noreply.c-seed-344f3c5a.example>")
# Shown by apt and the software centres to the people who install it, so in Ukrainian.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "реєстрація для участі в тестуванні КАДО 2014")
set(CPACK_PACKAGE_DESCRIPTION "\
Майстер крок за кроком допомагає вступникові заповнити заяву-реєстраційну
картку учасника тестування КАДО без мережі, на одному
робочому місці. Програма друкує картку, опис документів та інструкцію
або зберігає їх у PDF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# cpack packages what the build has made (scripts/package builds first): by default it would
# rebuild every target, tests included, which only costs the package test a walk of the tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's Ukrainian texts; the faces that the documents' fonts are replaced with
# (platform/FontSubstitutes.cpp): Wine's Tahoma, Liberation for Arial and Times New Roman,
# DejaVu, condensed among them, where those lack a face; the toolkit's TIFF reader, through
# which kado-intake reads a scanner's multi-page files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-wine, fonts-liberation, fonts-dejavu-core, fonts-dejavu-extra, qt6-image-formats-plugins")
# A printer comes through CUPS; the links of the help texts open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, xdg-utils")

include(CPack)
