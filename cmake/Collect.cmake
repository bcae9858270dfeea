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

# One folder of the application (src/<name>) as the library qv_<name>.
#   qv_app_folder(<name> [USES <folder>...] [EXCLUDE <file>...] [LIBS <library>...])
# USES names the application folders this one includes; each must be declared before it, so the
# folders form layers and no two depend on each other. The layer check (tools/layercheck) holds
# every include line to these declarations. EXCLUDE leaves files of the folder out (they belong
# to another target); LIBS are further libraries it links.
function(qv_app_folder name)
  cmake_parse_arguments(F "" "" "USES;EXCLUDE;LIBS" ${ARGN})
  foreach(_dep ${F_USES})
    if(NOT TARGET qv_${_dep})
      message(FATAL_ERROR "src/${name} uses src/${_dep}, which is not declared below it")
    endif()
  endforeach()
  qv_sources(_srcs "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  foreach(_x ${F_EXCLUDE})
    list(REMOVE_ITEM _srcs "${CMAKE_CURRENT_SOURCE_DIR}/${name}/${_x}")
  endforeach()
  if(NOT _srcs)
    set(_srcs "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(qv_${name} STATIC ${_srcs})
  if(name IN_LIST QV_EDITING)
    set_target_properties(qv_${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  set(_deps)
  foreach(_dep ${F_USES})
    list(APPEND _deps qv_${_dep})
  endforeach()
  target_link_libraries(qv_${name} PUBLIC ${_deps} platform ${F_LIBS})
  target_include_directories(qv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  string(REPLACE ";" " " _uses "${F_USES}")
  set_property(GLOBAL APPEND PROPERTY QV_LAYERS "${name}: ${_uses}")
  set_property(GLOBAL APPEND PROPERTY QV_APP_FOLDERS ${name})
endfunction()

# One test executable per folder below tests/, its cases registered with CTest.
function(qv_test_folder name dir)
  qv_sources(_srcs "${dir}")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  string(REGEX REPLACE "^test_" "" _folder "${name}")
  if(_folder IN_LIST QV_EDITING)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  else()
    # A folder's tests share nearly all their headers: they compile in larger batches.
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${QV_TEST_UNITY_BATCH})
  endif()
  # The test bodies leave out the undefined-behaviour checks that cost the most to compile and
  # that AddressSanitizer or the type system covers in test code: the dynamic type of every
  # member access (vptr), null and alignment. The application and the platform keep every check.
  if(QV_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=vptr,null,alignment)
  endif()
  # qv_testmain: the test framework's main with the fake service's strays failing the test.
  target_link_libraries(${name} PRIVATE ${ARGN} qv_testmain GTest::gtest GTest::gmock)
  # Values print as JSON in every failed assertion (tests/support/ValuePrinter.h).
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/ValuePrinter.h)
  # One CTest entry per executable: every case of a folder runs in one process (start-up of a
  # sanitised binary costs about a second), folders run in parallel.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  # A time limit, so that a case that hangs (a read that waits for ever) fails its entry: a
  # platform folder runs in seconds, an application folder in up to four minutes beside the others.
  if(_folder MATCHES "^platform_")
    set(_limit 300)
  else()
    set(_limit 900)
  endif()
  # fontconfig keeps caches until exit: LeakSanitizer skips only those (tests/lsan.supp). glib
  # allocates from malloc, not its slices, so a pango or cairo object we fail to release is seen.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${_limit}
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;G_SLICE=always-malloc")
endfunction()
