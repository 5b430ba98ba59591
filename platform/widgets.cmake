# Stand-ins for the Windows controls the main window uses.
target_sources(order_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/activityindicator.cpp ${CMAKE_CURRENT_LIST_DIR}/activityindicator.h
    ${CMAKE_CURRENT_LIST_DIR}/clickablelabel.cpp ${CMAKE_CURRENT_LIST_DIR}/clickablelabel.h
    ${CMAKE_CURRENT_LIST_DIR}/imageview.cpp ${CMAKE_CURRENT_LIST_DIR}/imageview.h
    ${CMAKE_CURRENT_LIST_DIR}/toggleswitch.cpp ${CMAKE_CURRENT_LIST_DIR}/toggleswitch.h
    ${CMAKE_CURRENT_LIST_DIR}/webview.cpp ${CMAKE_CURRENT_LIST_DIR}/webview.h
)
