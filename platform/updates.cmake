# Talking to the supplier's hosts: the blocking HTTP GET, and the shell that starts the installer.
find_package(CURL REQUIRED GLOBAL)
target_sources(order_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/httpget.cpp ${CMAKE_CURRENT_LIST_DIR}/httpget.h
)
target_link_libraries(order_core PRIVATE CURL::libcurl)
target_sources(order_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shellopen.cpp ${CMAKE_CURRENT_LIST_DIR}/shellopen.h
)
