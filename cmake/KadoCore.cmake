# The core library links QtCore and QtGui only: tables, content, rules and texts that tests and
# benchmarks use without a window.
# zint draws the EAN-13 symbols; qpdf protects the exported documents.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)

add_library(kado_core STATIC
    platform/MemTable.cpp
    platform/TsvTable.cpp
    platform/TableListModel.cpp
    platform/TableTreeModel.cpp
    platform/DateFormat.cpp
    data/TableSchemas.cpp
    data/TableContent.cpp
    data/TDM.cpp
    data/DistrictCities.cpp
    data/MatchesWildcard.cpp
    data/RecordFilters.cpp
    documents/Barcodes.cpp
    documents/RegistrationNumber.cpp
    documents/Cp1251.cpp
    documents/CardBarcodes.cpp
    documents/CardTexts.cpp
    documents/CardPreparation.cpp
    documents/TemplateLayout.cpp
    documents/TemplateRules.cpp
    documents/ReportSources.cpp
    documents/ReportTemplate.cpp
    documents/ReportRenderer.cpp
    documents/ElementPainter.cpp
    documents/Ean13Symbol.cpp
    documents/PdfExport.cpp
    documents/PageImage.cpp
    platform/FontSubstitutes.cpp
    app/PrinterRule.cpp
    app/ToolkitTexts.cpp
    app/WaitWindowGeometry.cpp
    app/WaitWindowPainter.cpp
    app/TThreadWindow.cpp
    app/TCWindowThread.cpp
    platform/ThreadEvents.cpp
    platform/MessageQueue.cpp
    platform/WaitWindowBackend.cpp
)
target_include_directories(kado_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(kado_core PUBLIC KADO_PRISON_EDITION=${KADO_PRISON_EDITION})
target_link_libraries(kado_core PUBLIC Qt6::Core Qt6::Gui PRIVATE ${ZINT_LIBRARY} PkgConfig::QPDF)
target_include_directories(kado_core PRIVATE ${ZINT_INCLUDE_DIR})
# qpdf 11 without its old smart pointer: std::shared_ptr throughout.
target_compile_definitions(kado_core PRIVATE POINTERHOLDER_TRANSITION=4)

file(GLOB KADO_TEXTS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/texts/*.html)
file(GLOB KADO_SMALL_TEXTS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/*.tsv)
file(GLOB KADO_TABLES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/tables/*.tsv)
file(GLOB KADO_ICONS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/icons/*.png)
file(GLOB KADO_TEMPLATES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/templates/*)


qt_add_resources(kado_core kado_content
    PREFIX /
    BASE resources
    FILES ${KADO_TEXTS} ${KADO_SMALL_TEXTS} ${KADO_TABLES} ${KADO_ICONS} ${KADO_TEMPLATES}
)
