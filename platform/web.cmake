# The embedded browser of the welcome and help pages.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets GLOBAL)
target_link_libraries(order_gui PRIVATE Qt6::WebEngineWidgets)
