# The speech-bubble hint window of the board game. Included from the controls'
# CMakeLists; the board game's controller folder may include it as well (the
# guard keeps it to one definition).
include_guard(GLOBAL)

set(SPIELHINT_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(boardgame_spielhint STATIC ${SPIELHINT_DIR}/SpielHint.cpp)
target_include_directories(boardgame_spielhint PUBLIC ${SPIELHINT_DIR})
target_link_libraries(boardgame_spielhint PUBLIC platform_gui)
morbask_target_options(boardgame_spielhint)

if(MORBASK_BUILD_TESTS)
  add_executable(boardgame_spielhint_tests
    ${SPIELHINT_DIR}/tests/hint_test_main.cpp
    ${SPIELHINT_DIR}/tests/hint_bubble_test.cpp)
  target_link_libraries(boardgame_spielhint_tests PRIVATE boardgame_spielhint GTest::gtest)
  morbask_target_options(boardgame_spielhint_tests)
  gtest_discover_tests(boardgame_spielhint_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endif()
