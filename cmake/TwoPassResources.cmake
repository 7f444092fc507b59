# Resources compiled in two passes, as Qt's own big-resources mode does.
# A single pass writes every byte of the data as C++ text (an 89 MB source
# for the pictures, seconds of one core and gigabytes of the compiler's
# memory in every build folder). Pass one writes the resource tree and a
# placeholder of the data's size, which compiles at once; pass two copies
# the data over the placeholder inside the compiled object. The object's
# format does not matter to it (ELF here, COFF for Windows), so any
# compiler the project builds with will do.
#
# Qt 6.4's qt_add_resources() takes a BIG_RESOURCES keyword but ignores it;
# qt_add_big_resources() gives an object file that an OBJECT library would
# drop at link time. Hence this function, whose interface library
# `target` links the finished object into every program that links it.
#
# two_pass_resources(target NAME name PREFIX prefix OPTIONS rcc-options...
#                    FILES alias=path...)
function(two_pass_resources target)
  cmake_parse_arguments(arg "" "NAME;PREFIX" "OPTIONS;FILES" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/.rcc-${arg_NAME})
  set(qrc ${dir}/${arg_NAME}.qrc)
  set(entries "")
  set(paths "")
  foreach(entry ${arg_FILES})
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} alias)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${entry}" ${at} -1 path)
    string(APPEND entries "    <file alias=\"${alias}\">${path}</file>\n")
    list(APPEND paths ${path})
  endforeach()
  # Written only when the list changes, so that a new configure alone
  # rebuilds nothing.
  file(CONFIGURE OUTPUT ${qrc} CONTENT
       "<RCC>\n  <qresource prefix=\"${arg_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n"
       @ONLY)

  set(rcc ${arg_OPTIONS} --name ${arg_NAME})
  add_custom_command(OUTPUT ${dir}/pass1.cpp
    COMMAND Qt6::rcc ${rcc} --pass 1 --output ${dir}/pass1.cpp ${qrc}
    DEPENDS ${qrc} ${paths} Qt6::rcc
    VERBATIM)
  add_library(${target}_pass1 OBJECT ${dir}/pass1.cpp)
  target_link_libraries(${target}_pass1 PRIVATE Qt6::Core)
  set_target_properties(${target}_pass1 PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

  set(object ${dir}/${arg_NAME}${CMAKE_CXX_OUTPUT_EXTENSION})
  add_custom_command(OUTPUT ${object}
    COMMAND Qt6::rcc ${rcc} --pass 2 --temp $<TARGET_OBJECTS:${target}_pass1>
            --output ${object} ${qrc}
    DEPENDS ${target}_pass1 $<TARGET_OBJECTS:${target}_pass1> ${paths} Qt6::rcc
    VERBATIM)
  add_custom_target(${target}_pass2 DEPENDS ${object})

  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${object})
  add_dependencies(${target} ${target}_pass2)
endfunction()
