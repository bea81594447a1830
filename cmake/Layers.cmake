# Each layer sees only its own folders and the layers it links: its include root in the
# build tree holds links to its folders alone, so an include of a higher layer does not compile.
function(ll_layer_includes target)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder ${ARGN})
    get_filename_component(name "${folder}" NAME)
    if(NOT EXISTS "${root}/${name}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A layer made of whole folders: every source below them goes into the library.
function(ll_layer target)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${target} STATIC ${sources})
  ll_layer_includes(${target} ${ARGN})
endfunction()
