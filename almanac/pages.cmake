include_guard(GLOBAL)
# The almanac pages: the PNG image lists they draw from, and their tests.
target_link_libraries(Orvia PRIVATE pngimagelist)
add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests/pages ${CMAKE_CURRENT_BINARY_DIR}/tests/pages)
