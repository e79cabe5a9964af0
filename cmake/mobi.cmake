# One static library per layer, made of every source file in its folder. Globbing keeps the build
# files out of the way when a new concern gets its own file.
function(mobi_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  # Libraries a layer keeps to itself: linked, but their headers reach no layer above.
  if(L_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${L_PRIVATE_DEPS})
  endif()
endfunction()

# A program under its DOS name in the program directory, with its lower-case link.
function(mobi_program target dosname link)
  # A package carries the libraries beside the programs. The old-style runpath reaches the
  # libraries' own dependencies and Qt's plugins too, which a new-style one would not.
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${dosname} SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${MOBI_PROGRAM_DIR} BUILD_RPATH "$ORIGIN")
  target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${dosname} ${MOBI_PROGRAM_DIR}/${link})
endfunction()

# A GoogleTest binary made of every .cpp of a folder (its *_test.cpp files and their helpers).
function(mobi_test_binary name dir)
  cmake_parse_arguments(T "GUI" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_DEPS} mobi_test_support GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_DEPS} mobi_test_files GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    MOBI_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    MOBI_PROGRAM_DIR="${MOBI_PROGRAM_DIR}"
    MOBI_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
