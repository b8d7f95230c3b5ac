# Writes the start page of a program built for the browser, once its files
# exist: the page's progress bar counts against their size.
#   cmake -DPROGRAM=name -DFOLDER=dir -DTEMPLATE=index.html.in -P start-page.cmake
file(SIZE "${FOLDER}/${PROGRAM}.js" script_bytes)
file(SIZE "${FOLDER}/${PROGRAM}.wasm" wasm_bytes)
math(EXPR PROGRAM_BYTES "${script_bytes} + ${wasm_bytes}")
configure_file("${TEMPLATE}" "${FOLDER}/index.html" @ONLY)
