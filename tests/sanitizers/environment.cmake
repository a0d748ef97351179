# The sanitizers' settings for every test of a sanitized build (-DDRUBIN_SANITIZE=ON).
# CTest reads this file before it runs the tests, and they inherit its
# environment; settings the caller made already are kept.
#   - a leak report comes after the whole test program has ended; the
#     suppressions name only leaks inside Qt and the system's libraries;
#   - undefined behaviour stops the test with a stack trace.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "detect_leaks=1:check_initialization_order=1:strict_init_order=1")
endif()
if(NOT DEFINED ENV{LSAN_OPTIONS})
  set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt:print_suppressions=0")
endif()
if(NOT DEFINED ENV{UBSAN_OPTIONS})
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
endif()
