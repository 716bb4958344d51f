# The log's libraries for the browser build: Debian's spdlog and fmt headers, used
# header-only (their compiled libraries are for the host). Only these two folders of the
# host's include folder are seen, through links, so no host header reaches the build.
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(lib spdlog fmt)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "The browser build needs /usr/include/${lib} (install libspdlog-dev and libfmt-dev)")
  endif()
  if(NOT EXISTS ${web_headers}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${web_headers}/${lib} SYMBOLIC)
  endif()
endforeach()
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_headers}
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES
  INTERFACE_LINK_LIBRARIES fmt::fmt
  INTERFACE_COMPILE_DEFINITIONS "SPDLOG_FMT_EXTERNAL;SPDLOG_NO_THREAD_ID")

# Exceptions are caught by the engine's guards (a failed component must not stop the
# game); the browser's own exception handling keeps that cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
