# cmake -DHOME=<folder> -P make_test_home.cmake
# Makes the tests' own home with its cache, configuration, data and runtime folders, so that
# nothing a test or the libraries under it write (font caches, dconf, D-Bus's autolaunch
# files) lands in the home of whoever runs them. Kept between runs, never wiped: two ctest runs
# in one build tree share it at the same time. The runtime folder is the session's, private
# to the user as a login's is; one left by someone else makes the run fail here, at once.
if(NOT HOME)
  message(FATAL_ERROR "usage: cmake -DHOME=<folder> -P make_test_home.cmake")
endif()
foreach(sub "" cache config data runtime)
  file(MAKE_DIRECTORY "${HOME}/${sub}")
endforeach()
file(CHMOD "${HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND stat -c "%u %a" "${HOME}/runtime" OUTPUT_VARIABLE got
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT got STREQUAL "${uid} 700")
  message(FATAL_ERROR "${HOME}/runtime is not this user's private folder (owner and mode: ${got});"
                      " remove ${HOME} and run the tests again")
endif()
