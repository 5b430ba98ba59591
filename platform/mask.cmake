target_sources(order_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wildcardmask.cpp ${CMAKE_CURRENT_LIST_DIR}/wildcardmask.h)
