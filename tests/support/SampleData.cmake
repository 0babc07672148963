# Made-up data sets: seeded ones of any size (tests, benchmarks, the data file fuzzer's starting
# point) and the report tests' hand-shaped ones (also the report benchmark's). Included by tests,
# bench and fuzz, whichever comes first, since the fuzz build has no tests and bench may have none.
include_guard(GLOBAL)
add_library(dampolog_test_samples STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SampleDataSet.h ${CMAKE_CURRENT_LIST_DIR}/SampleDataSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportFixture.h ${CMAKE_CURRENT_LIST_DIR}/ReportFixture.cpp)
target_include_directories(dampolog_test_samples PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dampolog_test_samples PUBLIC dampolog_model)
