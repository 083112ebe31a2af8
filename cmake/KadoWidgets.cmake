# Windows, pages and the thin platform layers that need widgets, printing or the X server.
add_library(kado_widgets STATIC)
target_link_libraries(kado_widgets PUBLIC kado_core Qt6::Widgets Qt6::PrintSupport)

# The widget layers, lowest first; the screens; then start-up and main on top.
add_subdirectory(platform/widgets)
add_subdirectory(ui)
add_subdirectory(preview)
add_subdirectory(pickers)
add_subdirectory(game)
add_subdirectory(wizard)
add_subdirectory(app)
