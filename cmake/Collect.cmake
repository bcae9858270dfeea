# Sources are collected per folder, so adding a file never means editing a shared list.
function(qv_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# A static library made of every source below one folder.
function(qv_library name dir)
  qv_sources(_srcs "${dir}")
  if(NOT _srcs)
    set(_srcs "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${_srcs})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per folder below tests/, its cases registered with CTest.
function(qv_test_folder name dir)
  qv_sources(_srcs "${dir}")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM qv_test_pch)
  # One CTest entry per executable: every case of a folder runs in one process (start-up of a
  # sanitised binary costs about a second), folders run in parallel.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  # fontconfig keeps caches until exit: LeakSanitizer skips only those (tests/lsan.supp). glib
  # allocates from malloc, not its slices, so a pango or cairo object we fail to release is seen.
  set_tests_properties(${name} PROPERTIES TIMEOUT 900
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;G_SLICE=always-malloc")
endfunction()
