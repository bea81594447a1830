# Writes the build number as a plain text asset: LL_BUILD_NUMBER from the
# environment when the build machine sets it, else the count of commits.
# Run at every build; the file only changes when the number does.
set(number "$ENV{LL_BUILD_NUMBER}")
if(number STREQUAL "")
  execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR number STREQUAL "")
    set(number "0")
  endif()
endif()
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL number)
  file(WRITE "${OUTPUT}" "${number}")
endif()
