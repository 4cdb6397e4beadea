# A plug-in is a shared library the host loads with dlopen and unloads after every button press.
# -fno-gnu-unique keeps inline statics out of the STB_GNU_UNIQUE table, which would otherwise pin the
# library in memory and let state survive an unload.
# The option is GCC's; clang (the fuzz build) has no unique table to stay out of.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ZENTRIK_NO_GNU_UNIQUE -fno-gnu-unique)
else()
  set(ZENTRIK_NO_GNU_UNIQUE)
endif()

function(zentrik_add_plugin name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "lib" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${name} PRIVATE ${ZENTRIK_NO_GNU_UNIQUE})
  target_link_libraries(${name} PRIVATE nxhost)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  set_property(GLOBAL APPEND PROPERTY ZENTRIK_PLUGINS ${name})
  # The plug-in's menu file (menus/NAME.menu) ships beside the library, where the host looks for it.
  configure_file(${PROJECT_SOURCE_DIR}/menus/${name}.menu ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${name}.menu COPYONLY)
endfunction()
