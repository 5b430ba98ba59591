order_add_test(tst_navigation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_navigation.cpp LIBS order_gui order_test_support)
