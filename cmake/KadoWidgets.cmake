# Windows, pages and the thin platform layers that need widgets, printing or the X server.
add_library(kado_widgets STATIC
    platform/PrinterList.cpp
    platform/KeyboardLayout.cpp
    platform/WindowDragger.cpp
    platform/EnterMovesFocus.cpp
    platform/X11WaitWindow.cpp
    documents/ReportPrinting.cpp
    app/HintSettings.cpp
    app/MessagePictures.cpp
    app/TfrmDoalog.cpp
    app/TfrmStart.cpp
    app/Startup.cpp
    wizard/StepControls.cpp
    wizard/StepIcons.cpp
    wizard/StepList.cpp
    wizard/StepTextView.cpp
    wizard/Step115Page.cpp
    wizard/Step130Page.cpp
    wizard/Step140Page.cpp
    wizard/Step150Page.cpp
    wizard/TfrmMain.cpp
)
target_link_libraries(kado_widgets PUBLIC kado_core Qt6::Widgets Qt6::PrintSupport
    PRIVATE X11::X11 X11::xkbfile X11::xcb)

add_executable(kado app/main.cpp)
target_compile_definitions(kado PRIVATE KADO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kado PRIVATE kado_widgets kado_reference)
