# Mail submission: the SMTP client on libcurl and the address lists it reads.
find_package(CURL REQUIRED)
target_sources(order_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/addresslist.cpp ${CMAKE_CURRENT_LIST_DIR}/addresslist.h
    ${CMAKE_CURRENT_LIST_DIR}/smtpclient.cpp ${CMAKE_CURRENT_LIST_DIR}/smtpclient.h
)
target_link_libraries(order_core PRIVATE CURL::libcurl)
