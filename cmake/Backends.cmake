# Which backends a build takes, chosen by where the game runs. The browser has no shared
# libraries to load, no programs to start and no threads: its own backends (in the web/
# folders) stand in for the desktop's, behind the same interfaces.
set(LL_DESKTOP_ONLY_PLATFORM
  SharedLibrary.cpp process/DetachedProcess.cpp http/Curl.cpp http/HttpClient.cpp
  links/DesktopLinkLauncher.cpp notifications/DesktopNotificationDisplay.cpp sdl/SdlMixer.cpp sdl/SdlImage.cpp)
file(GLOB LL_DESKTOP_ONLY_APP RELATIVE ${CMAKE_SOURCE_DIR}/app CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/simulation/*.cpp)
list(APPEND LL_DESKTOP_ONLY_APP WindowLoop.cpp)

# Keeps in `list_name` (absolute paths under `folder`) the sources of this build's backends.
function(ll_backends list_name folder)
  set(sources ${${list_name}})
  if(EMSCRIPTEN)
    foreach(file ${ARGN})
      list(REMOVE_ITEM sources ${folder}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "^${folder}/web/")
  endif()
  set(${list_name} ${sources} PARENT_SCOPE)
endfunction()

macro(ll_platform_backends list_name)
  ll_backends(${list_name} ${CMAKE_CURRENT_SOURCE_DIR} ${LL_DESKTOP_ONLY_PLATFORM})
endmacro()
macro(ll_app_backends list_name)
  ll_backends(${list_name} ${CMAKE_CURRENT_SOURCE_DIR} ${LL_DESKTOP_ONLY_APP})
endmacro()
