# The main window's frame (pages, menus, header) and its navigation handlers.
target_sources(order_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tform1frame.cpp ${CMAKE_CURRENT_LIST_DIR}/tform1frame.h
    ${CMAKE_CURRENT_LIST_DIR}/tform1_navigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/framewidgets.cpp ${CMAKE_CURRENT_LIST_DIR}/frame/framewidgets.h
    ${CMAKE_CURRENT_LIST_DIR}/frame/listviews.cpp ${CMAKE_CURRENT_LIST_DIR}/frame/listviews.h
    ${CMAKE_CURRENT_LIST_DIR}/frame/menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/edges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_load.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_catalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_basket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_requisites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_ordertext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_savedorders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_contacts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame/page_web.cpp
)
