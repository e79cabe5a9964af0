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

# Headers parsed once per target instead of once per file, with MOBI_PCH (off by default:
# ccache compiles a precompiled header's users only when told to be sloppy about it).
function(mobi_precompile target)
  if(MOBI_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The Qt headers that most of a Qt-heavy layer's files parse, for the files that include Qt
# themselves: the others keep their own names (an "emit" of our own is no Qt keyword there).
function(mobi_precompile_qt target)
  if(NOT MOBI_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <QApplication> <QWidget> <QDialog> <QPushButton>
    <QLabel> <QBoxLayout> <QImage> <QPainter> <QString>)
  get_target_property(sources ${target} SOURCES)
  foreach(src IN LISTS sources)
    file(READ ${src} text)
    if(NOT text MATCHES "#include <Q")
      set_source_files_properties(${src} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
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
  mobi_precompile(${name} <gtest/gtest.h> <filesystem> <fstream>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
