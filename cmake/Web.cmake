# The browser build: the web backend and the page's program (lemonade.js, lemonade.wasm
# and lemonade.data, the packaged text tables and pictures). scripts/build-web configures
# it with emcmake and puts the page together around it.

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/engine/backend/web/*.cpp)
add_library(lemonade_web STATIC ${WEB_SOURCES})
target_link_libraries(lemonade_web PUBLIC lemonade_engine lemonade_backend_common PRIVATE lemonade_warnings)
file(GLOB WEB_SCRIPTS CONFIGURE_DEPENDS src/engine/backend/web/js/*.js)
list(SORT WEB_SCRIPTS)

# The program sees the app's and its own folder, like the native app layer.
set(page_root ${LEMONADE_INCLUDE_ROOTS}/page)
file(MAKE_DIRECTORY ${page_root})
foreach(folder app web)
  if(NOT EXISTS ${page_root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${page_root}/${folder} SYMBOLIC)
  endif()
endforeach()
file(GLOB PAGE_SOURCES CONFIGURE_DEPENDS src/web/*.cpp)
add_executable(lemonade_page ${PAGE_SOURCES} src/app/ScriptRunner.cpp src/app/Startup.cpp)
set_target_properties(lemonade_page PROPERTIES OUTPUT_NAME lemonade SUFFIX .js)
target_include_directories(lemonade_page PRIVATE ${page_root})
target_link_libraries(lemonade_page PRIVATE lemonade_presentation lemonade_web lemonade_warnings)
target_compile_definitions(lemonade_page PRIVATE LEMONADE_VERSION="${PROJECT_VERSION}")

# Everything of the asset folder but the sounds, which the browser fetches itself when
# they are first played.
file(GLOB asset_folders LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/*)
set(packaged)
foreach(path ${asset_folders})
  get_filename_component(name ${path} NAME)
  if(IS_DIRECTORY ${path} AND NOT name STREQUAL "audio")
    list(APPEND packaged "SHELL:--preload-file ${path}@/assets/${name}")
  endif()
endforeach()
file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/I18n/* ${CMAKE_SOURCE_DIR}/assets/sprites/*)

set(pre_js)
foreach(script ${WEB_SCRIPTS})
  list(APPEND pre_js "SHELL:--pre-js ${script}")
endforeach()
target_link_options(lemonade_page PRIVATE
  ${pre_js} ${packaged}
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=33554432"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free,_lemonade_web_pointer,_lemonade_web_key,_lemonade_web_text,_lemonade_query,_lemonade_control_rect,_lemonade_script,_lemonade_frame_times,_lemonade_page_hidden"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")
set_property(TARGET lemonade_page APPEND PROPERTY LINK_DEPENDS ${WEB_SCRIPTS} ${packaged_files})
