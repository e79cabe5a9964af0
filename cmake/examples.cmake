# The examples' pictures, sounds, films and help files are made by their generator scripts, not
# kept in git; the build makes them beside the scripts so that every example plays as checked
# out. A stamp per script in the build tree remakes them only when the script changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(mobi_example_media
  examples/medien/make_media.py
  examples/projekt/make_media.py)
set(mobi_example_stamps)
foreach(script IN LISTS mobi_example_media)
  get_filename_component(dir ${PROJECT_SOURCE_DIR}/${script} DIRECTORY)
  string(REPLACE "/" "_" stamp ${script})
  set(stamp ${CMAKE_BINARY_DIR}/example_media/${stamp}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    WORKING_DIRECTORY ${dir}
    DEPENDS ${PROJECT_SOURCE_DIR}/${script}
    COMMENT "Making the media of ${script}"
    VERBATIM)
  list(APPEND mobi_example_stamps ${stamp})
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/example_media)
add_custom_target(example_media ALL DEPENDS ${mobi_example_stamps})
