# The browser's build (emcmake cmake ...): the engine and the pages
# (CMakeLists.txt) with the toolkit's face and its elements back end, linked
# into one script that carries its WebAssembly; then the one HTML page with
# the faces and the pictures in it, the folder for web servers and its ZIP
# (tools/web/assemble.py), and that folder as a SCORM package
# (tools/web/scorm_package.py). No Qt.
set(here ${CMAKE_CURRENT_LIST_DIR})

add_library(opravitelnost_toolkit STATIC
  ${TOOLKIT_FACE}
  ${here}/controls_web.cpp
  ${here}/tform_web.cpp
  ${here}/tapplication_web.cpp
)
target_include_directories(opravitelnost_toolkit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit)

add_library(opravitelnost_pages STATIC ${PAGE_SOURCES})
target_link_libraries(opravitelnost_pages PUBLIC opravitelnost_engine opravitelnost_toolkit)

add_executable(opravitelnost app/main.cpp)
target_link_libraries(opravitelnost PRIVATE opravitelnost_pages)
# The script and its WebAssembly beside it, both of which the page carries
# (the WebAssembly compressed, handed to the script as Module.wasmBinary):
# nothing fetched, so it runs from file:// too. No files, a small malloc.
target_link_options(opravitelnost PRIVATE
  -Os
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sINITIAL_MEMORY=4MB
  -sTOTAL_STACK=256KB
  -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_web_clicked,_web_rest_of_start,_web_language_changed"
  # SHELL: keeps each option with its file (CMake folds repeated options).
  "SHELL:--js-library ${here}/elements.js"
  "SHELL:--js-library ${here}/lms.js"
)
set_property(TARGET opravitelnost APPEND PROPERTY LINK_DEPENDS ${here}/elements.js ${here}/lms.js)

# Emscripten's JavaScript tools take their modules from Debian's node
# folder; a node installed from elsewhere does not look there by itself.
if(EXISTS /usr/share/nodejs)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endif()

# The faces are cut down with Debian's Python and its fontTools.
find_program(WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(WEB_PYTHON python3)
execute_process(COMMAND ${WEB_PYTHON} -c "import fontTools.subset, brotli" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
if(missing)
  message(FATAL_ERROR "${WEB_PYTHON} lacks fontTools or brotli (Debian: python3-fonttools python3-brotli)")
endif()
find_page_faces(page_faces)
list(GET page_faces 0 face_regular)
list(GET page_faces 1 face_bold)

# Node, which emscripten runs too, draws the main page into the file.
find_program(WEB_NODE NAMES node nodejs REQUIRED)

file(GLOB page_texts CONFIGURE_DEPENDS app/*.cpp app/*.h exercises/*.cpp exercises/*.h exercise/*.cpp exercise/*.h)
file(GLOB picture_files CONFIGURE_DEPENDS pictures/*.png)
set(web_out ${CMAKE_BINARY_DIR})
add_custom_command(
  OUTPUT ${web_out}/opravitelnost.html ${web_out}/site/index.html
    ${web_out}/opravitelnost-${PROJECT_VERSION}-web.zip
  COMMAND ${CMAKE_COMMAND} -E env NODE=${WEB_NODE} FACE_REGULAR=${face_regular} FACE_BOLD=${face_bold} ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/assemble.py ${CMAKE_SOURCE_DIR} $<TARGET_FILE:opravitelnost>
    ${PROJECT_VERSION} ${web_out}
  DEPENDS opravitelnost ${CMAKE_SOURCE_DIR}/tools/web/assemble.py ${CMAKE_SOURCE_DIR}/tools/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/tools/web/prerender.js
    ${here}/page.html ${here}/page.css ${here}/layout.js ${here}/inflate.js ${page_texts} ${picture_files} ${page_faces}
    ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES
    ${CMAKE_SOURCE_DIR}/app/opravitelnost.svg ${CMAKE_SOURCE_DIR}/app/opravitelnost.ico
  COMMENT "The web page opravitelnost.html, site/ and the ZIP"
  VERBATIM)
add_custom_target(opravitelnost_page ALL DEPENDS ${web_out}/opravitelnost.html)

# The same site as a SCORM 1.2 package for a course's LMS (docs/lms.md).
set(scorm_package ${web_out}/opravitelnost-${PROJECT_VERSION}-scorm12.zip)
add_custom_command(
  OUTPUT ${scorm_package}
  COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/scorm_package.py ${web_out}/site ${PROJECT_VERSION} ${scorm_package}
  DEPENDS ${web_out}/site/index.html ${CMAKE_SOURCE_DIR}/tools/web/scorm_package.py
  COMMENT "The SCORM package opravitelnost-${PROJECT_VERSION}-scorm12.zip"
  VERBATIM)
add_custom_target(opravitelnost_scorm_package ALL DEPENDS ${scorm_package})

# The rules of the pages that need no document, in node; and the engine's
# tests compiled as the program is, to WebAssembly, where long double and
# its C library differ from the desktop's.
enable_testing()
add_test(NAME Web.Layout COMMAND ${WEB_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/layout_test.js)
add_test(NAME Web.Inflate COMMAND ${WEB_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/inflate_test.js)
# The engine's tests follow CMake's convention, as on the desktop: asked for
# (-DBUILD_TESTING=ON, as the test command does) they need GoogleTest's
# sources, and their lack stops the configure; asked for neither way, they
# are built where those are at hand.
set(googletest /usr/src/googletest)
if(NOT DEFINED BUILD_TESTING)
  if(EXISTS ${googletest}/CMakeLists.txt)
    set(BUILD_TESTING ON CACHE BOOL "Build the tests")
  else()
    message(STATUS "The engine's tests in WebAssembly left out, for want of GoogleTest's sources (Debian: googletest); -DBUILD_TESTING=ON requires them")
    set(BUILD_TESTING OFF CACHE BOOL "Build the tests")
  endif()
endif()
if(BUILD_TESTING)
  if(NOT EXISTS ${googletest}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing (Debian: googletest); -DBUILD_TESTING=OFF leaves the engine's tests out")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${googletest} googletest EXCLUDE_FROM_ALL)
  add_executable(engine_tests ${ENGINE_TEST_SOURCES})
  target_link_libraries(engine_tests PRIVATE opravitelnost_engine gtest_main)
  target_link_options(engine_tests PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
  add_test(NAME Web.EngineInWebAssembly COMMAND ${WEB_NODE} $<TARGET_FILE:engine_tests>)
endif()
