# A program for the browser: Qt's finalisation (loader, memory settings), and
# beside its .js and .wasm our own start page, its script and the icon. The
# folder then serves as it is from any web server.
function(add_web_start_page target)
  qt_finalize_target(${target})
  set(here "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  get_target_property(folder ${target} BINARY_DIR)
  add_custom_command(
    OUTPUT ${folder}/index.html ${folder}/start.js ${folder}/opravitelnost.svg
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=${target} -DFOLDER=${folder} -DTEMPLATE=${here}/index.html.in
      -P ${here}/start-page.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${here}/start.js ${here}/../../app/opravitelnost.svg ${folder}
    DEPENDS ${target} ${here}/index.html.in ${here}/start-page.cmake ${here}/start.js
      ${here}/../../app/opravitelnost.svg
    COMMENT "Start page of ${target}" VERBATIM)
  add_custom_target(${target}_start_page ALL DEPENDS ${folder}/index.html)
endfunction()

# The files a web server needs, for `cmake --install` and the ZIP.
function(install_web_start_page target destination)
  get_target_property(folder ${target} BINARY_DIR)
  install(FILES ${folder}/${target}.js ${folder}/${target}.wasm ${folder}/index.html ${folder}/start.js
    ${folder}/opravitelnost.svg DESTINATION ${destination})
endfunction()
