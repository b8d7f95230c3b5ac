# The lint tier: the Python sources held to flake8 (.flake8: pyflakes'
# faults, pycodestyle's layout) and the JavaScript to ESLint's recommended
# rules (tools/lint/eslint.config.mjs), whichever folder a file is in. ESLint
# comes from tools/lint/package-lock.json, installed with `npm ci` into this
# build's folder by the first test; a missing flake8, node or npm stops the
# configure.
find_program(FLAKE8 flake8 REQUIRED)
find_program(NODE_EXECUTABLE node REQUIRED)
find_program(NPM_EXECUTABLE npm REQUIRED)

add_test(NAME Lint.Python COMMAND ${FLAKE8} --config ${PROJECT_SOURCE_DIR}/.flake8 .
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The configuration beside the packages it imports.
set(lint_modules ${CMAKE_CURRENT_BINARY_DIR}/lint)
file(MAKE_DIRECTORY ${lint_modules})
foreach(file package.json package-lock.json eslint.config.mjs)
  configure_file(${PROJECT_SOURCE_DIR}/tools/lint/${file} ${lint_modules}/${file} COPYONLY)
endforeach()
add_test(NAME Lint.Packages COMMAND ${NPM_EXECUTABLE} ci --no-audit --no-fund --ignore-scripts
  WORKING_DIRECTORY ${lint_modules})
add_test(NAME Lint.JavaScript
  COMMAND ${NODE_EXECUTABLE} ${lint_modules}/node_modules/eslint/bin/eslint.js
    --config ${lint_modules}/eslint.config.mjs --max-warnings 0 .
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Lint.Packages PROPERTIES FIXTURES_SETUP lint_packages TIMEOUT 600)
set_tests_properties(Lint.JavaScript PROPERTIES FIXTURES_REQUIRED lint_packages TIMEOUT 300)
set_tests_properties(Lint.Python PROPERTIES TIMEOUT 300)
in_tier(lint Lint.Python Lint.Packages Lint.JavaScript)
