# The core library links QtCore and QtGui only: tables, content, rules and texts that tests and
# benchmarks use without a window.
find_package(Zint REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
find_package(Cups REQUIRED)

add_library(kado_core STATIC)
# Every file names its includes from the project's root ("data/TDM.h"); a parent project that
# embeds this one sees the root only through the libraries, never as its own include path.
target_include_directories(kado_core PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
target_compile_definitions(kado_core PUBLIC KADO_PRISON_EDITION=${KADO_PRISON_EDITION})
target_link_libraries(kado_core PUBLIC Qt6::Core Qt6::Gui)

# The core layers, lowest first.
add_subdirectory(platform)
add_subdirectory(waitwindow)
add_subdirectory(data)
add_subdirectory(documents)

file(GLOB KADO_TEXTS RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS resources/texts/*.html)
file(GLOB KADO_SMALL_TEXTS RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS resources/*.tsv)
file(GLOB KADO_TABLES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS resources/tables/*.tsv)
file(GLOB KADO_ICONS RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS resources/icons/*.png)
file(GLOB KADO_TEMPLATES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS resources/templates/*)

qt_add_resources(kado_core kado_content
    PREFIX /
    BASE resources
    FILES ${KADO_TEXTS} ${KADO_SMALL_TEXTS} ${KADO_TABLES} ${KADO_ICONS} ${KADO_TEMPLATES}
)
