order_add_test(tst_wildcardmask SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wildcardmask.cpp LIBS order_core)
