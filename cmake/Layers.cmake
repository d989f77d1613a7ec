# Each layer (platform, zelvan, game) gets an include root that holds that layer alone. A library
# therefore sees only its own layer and those it links, and an include that points upward fails.
function(add_layer_library name layer)
  set(root "${PROJECT_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${layer}" "${root}/${layer}" SYMBOLIC)

  add_library(${name} STATIC ${ARGN})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${root}>"
                                            "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zelvan>")
  set_property(GLOBAL APPEND PROPERTY ${layer}_libraries ${name})
endfunction()

# Hands settings of cmake/Settings.cmake to a target as string macros of the same names.
function(target_settings target)
  foreach(setting IN LISTS ARGN)
    target_compile_definitions(${target} PRIVATE "${setting}=\"${${setting}}\"")
  endforeach()
endfunction()
