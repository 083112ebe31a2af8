# The core library links QtCore and QtGui only: tables, content, rules and texts that tests and
# benchmarks use without a window.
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
target_link_libraries(kado_core PUBLIC Qt6::Core Qt6::Gui)

file(GLOB KADO_TEXTS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/texts/*.html)
file(GLOB KADO_SMALL_TEXTS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/*.tsv)
file(GLOB KADO_TABLES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/tables/*.tsv)
file(GLOB KADO_ICONS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS resources/icons/*.png)


qt_add_resources(kado_core kado_content
    PREFIX /
    BASE resources
    FILES ${KADO_TEXTS} ${KADO_SMALL_TEXTS} ${KADO_TABLES} ${KADO_ICONS}
)
