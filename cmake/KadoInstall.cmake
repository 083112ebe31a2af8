# What `cmake --install` puts on a workstation: the program and its manual page, its menu entry
# and icon for the desktop, the AppStream description that software centres show, and the
# copyright and changelog every Debian package carries. The program needs nothing else of the
# build: its texts, pictures, templates and reference tables are compiled into it.
include(GNUInstallDirs)

set(KADO_APP_ID org.example.Kado)
set(KADO_PACKAGE_FILES ${PROJECT_SOURCE_DIR}/resources/package)

install(TARGETS kado kado-intake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KADO_PACKAGE_FILES}/${KADO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The changelog's top entry is the release: it must name this version, and its date is the
# release date the AppStream description gives.
file(READ ${KADO_PACKAGE_FILES}/changelog changelog)
if(NOT changelog MATCHES "^kado \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "resources/package/changelog does not start with version ${PROJECT_VERSION}")
endif()
string(REGEX MATCH
    "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
    trailer "${changelog}")
set(months _ Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
if(NOT trailer OR month LESS 1)
    message(FATAL_ERROR "resources/package/changelog: the top entry has no date")
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(KADO_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
configure_file(${KADO_PACKAGE_FILES}/${KADO_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/install-files/${KADO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install-files/${KADO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps changelogs and manual pages compressed, without a time stamp in the archive so
# that two builds of one version give the same file.
function(kado_gzip source out_file)
    get_filename_component(name ${source} NAME)
    set(copy ${PROJECT_BINARY_DIR}/install-files/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -n -9 -f ${copy}
        DEPENDS ${source}
        VERBATIM)
    set(${out_file} ${copy}.gz PARENT_SCOPE)
endfunction()
kado_gzip(${KADO_PACKAGE_FILES}/changelog changelog_gz)
kado_gzip(${KADO_PACKAGE_FILES}/kado.1 manual_gz)
kado_gzip(${KADO_PACKAGE_FILES}/kado-intake.1 intake_manual_gz)
install(FILES ${KADO_PACKAGE_FILES}/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${manual_gz} ${intake_manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon theme's sizes, each cut from the emblem by kado-icon; larger ones would only enlarge
# the emblem's badge, which is about 120 pixels across.
set(KADO_ICON_SIZES 16 22 24 32 48 64 128)
set(emblem ${PROJECT_SOURCE_DIR}/resources/icons/emblem.png)
set(icons "")
foreach(size IN LISTS KADO_ICON_SIZES)
    set(folder ${PROJECT_BINARY_DIR}/install-files/icons/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/${KADO_APP_ID}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND kado-icon ${emblem} ${size} ${folder}/${KADO_APP_ID}.png
        DEPENDS kado-icon ${emblem}
        VERBATIM)
    list(APPEND icons ${folder}/${KADO_APP_ID}.png)
    install(FILES ${folder}/${KADO_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kado_package_files ALL
    DEPENDS ${icons} ${changelog_gz} ${manual_gz} ${intake_manual_gz})
